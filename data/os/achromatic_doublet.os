[Common]
Name=Achromatic doublet 100 mm f/4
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
AlfaM=0,2,3;
Nray=21; DrawAllRays=0
Nsurf=5
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=2; Dentr=25

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=60; }
{ R=44.78; Glass="N-BK7_schott"; Dx=6; DextY=27; }
{ R=-44.78; Glass="F2_schott"; Dx=3; DextY=27; }
{ R=-813; Glass=""; Dx=93.19; DextY=27; }
{ R=0; Glass=""; DextY=30; }

[Remark]
A cemented achromat: an equiconvex N-BK7 lens and an F2 negative lens.
