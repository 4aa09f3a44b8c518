; Demo start-up LISP of the heating drawings. Lines that begin with a
; semicolon are left out when the project manager compiles this file.
(setq tr:main "%$main%")
(setq tr:data "%$data%")
(setq tr:tmp "%$tmp%")
(setq tr:drawings "%$drawings%")
(setq tr:legenda-zarizeni "%&filedev%")
(setq tr:legenda-potrubi "%&filepot%")
(setq tr:projekt %&cisloproj%)
(princ)
