[Common]
Name=Double Gauss 100 mm f/3
MonochromeSystem=0
LambdaW=0.587562
Lambda=0.486133,0.587562,0.656273
Weight=1,1,1
Temperature=20; Pressure=760
EnablePipe=0
N1=1
Coord=0
Difrac=1
Discrete=0
ShowRecommendation=1
Nd=64
Unit=0
AlfaM=0,7,14;
Nray=21; DrawAllRays=0
Nsurf=13
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=7; Dentr=33.3

[Surfaces]
{ R=0; Glass=""; Dx=20; DextY=100; }
{ R=54.153246; Glass="N-SK2_schott"; Dx=8.746658; DextY=60; }
{ R=152.52192; Glass=""; Dx=0.5; DextY=60; }
{ R=35.950627; Glass="N-SK16_schott"; Dx=14; DextY=50; }
{ R=0; Glass="F2_schott"; Dx=3.776966; DextY=50; }
{ R=22.27; Glass=""; Dx=14.253059; DextY=36; }
{ R=0; Glass=""; Dx=12.428129; DextY=32; }
{ R=-25.685033; Glass="F2_schott"; Dx=3.776966; DextY=36; }
{ R=0; Glass="N-SK16_schott"; Dx=10.833929; DextY=46; }
{ R=-36.980898; Glass=""; Dx=0.5; DextY=46; }
{ R=196.41703; Glass="N-SK16_schott"; Dx=6.858175; DextY=47; }
{ R=-67.147892; Glass=""; Dx=63.1475; DextY=47; }
{ R=0; Glass=""; DextY=60; }

[Remark]
A symmetric double Gauss objective: two cemented meniscus doublets around
the stop, between two positive singlets.
