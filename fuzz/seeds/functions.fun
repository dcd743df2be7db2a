[Functions]
Focus_R=100; Focus_W=1
Magnification_R=0; Magnification_W=0
LengthOfSystem_R=0; LengthOfSystem_W=0
Sfs_R=0; Sfs_W=0
AberT_R=0; AberT_W=1
AberW_R=0; AberW_W=0

Distor_R=0; Distor_W=0
Strehl_R=1; Strehl_W=0
Narciss_W=0; ScannerSurface=0

NrayInBeam=3
EnableSagittalRays=1
ShowEachStep=1
PolychromeOptimization=1
SettingImageSurfaceType=0

Unit=0
{ Ybeam=0; Zbeam=0; Wbeam=1 }
{ Ybeam=2; Zbeam=0; Wbeam=1 }

