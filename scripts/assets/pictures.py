"""Pictures: every top-level group of a sheet is one PNG on the sheet's canvas."""

import functools
import xml.etree.ElementTree as xml

from job import SOURCES, AssetError, Job, run

SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
xml.register_namespace("", SVG[1:-1])


@functools.cache
def parsed(sheet):
    try:
        return xml.parse(sheet).getroot()
    except (xml.ParseError, OSError) as error:
        raise AssetError(f"{sheet}: {error}") from error


def borrowed(sheet, found):
    """The sheets that this one includes, directly or not, each once."""
    for include in parsed(sheet).iter(INCLUDE):
        other = (sheet.parent / include.get("href")).resolve()
        if other not in found:
            found.append(other)
            borrowed(other, found)
    return found


def render(sheet, group, target):
    # The renderer follows no link out of a sheet's folder, so it is handed one whole document:
    # the wanted group, then all that the group may refer to. The first of two equal ids wins.
    page = xml.Element(f"{SVG}svg", parsed(sheet).attrib)
    page.append(group)
    library = xml.SubElement(page, f"{SVG}defs")
    library.extend(child for child in parsed(sheet) if child is not group)
    for other in borrowed(sheet, [sheet])[1:]:
        library.extend(parsed(other))
    document = xml.tostring(page).replace(b"http://www.w3.org/2001/XInclude", b"urn:resolved")
    target.write_bytes(run(["rsvg-convert", "--format=png"], input=document))


def jobs():
    for sheet in sorted(SOURCES.rglob("*.svg")):
        recipe = b"".join(file.read_bytes() for file in borrowed(sheet, [sheet]))
        for group in parsed(sheet).findall(f"{SVG}g"):
            if not group.get("id"):
                raise AssetError(f"{sheet}: a top-level group has no id to name its picture")
            yield Job(f"{group.get('id')}.png", sheet, recipe, functools.partial(render, sheet, group))
