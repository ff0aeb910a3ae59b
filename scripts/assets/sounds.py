"""Voices, effects and music."""


def jobs():
    return []
