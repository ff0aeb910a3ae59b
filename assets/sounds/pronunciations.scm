;; Words that Festival gets wrong: the phones of each syllable, and 1 where the stress falls.
(voice_cmu_us_slt_arctic_hts)
(mapcar lex.add.entry
  '(("basil" nil (((b ey) 1) ((z ax l) 0)))
    ("bruschetta" nil (((b r uw) 0) ((s k eh) 1) ((t ax) 0)))
    ("coriander" nil (((k ao) 1) ((r iy) 0) ((ae n) 1) ((d er) 0)))
    ("gazpacho" nil (((g ax s) 0) ((p aa) 1) ((ch ow) 0)))
    ("oregano" nil (((er) 0) ((eh) 1) ((g ax) 0) ((n ow) 0)))
    ("thee" nil (((dh iy) 0)))))
