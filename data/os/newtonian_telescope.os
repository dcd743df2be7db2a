[Common]
Name=Newtonian telescope 1000 mm f/5
MonochromeSystem=1
LambdaW=0.587562
Lambda=0.486133,0.587562,0.656273
Weight=1,1,1
Temperature=20; Pressure=760
EnablePipe=0
N1=1
Coord=1
Difrac=1
Discrete=0
ShowRecommendation=1
Nd=64
Unit=0
AlfaM=0,0.1,0.2;
Nray=21; DrawAllRays=0
Nsurf=4
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=2; Dentr=200

[Surfaces]
{ R=0; Glass=""; DextY=300; }
{ R=-2000; Ex=1; Glass="refl"; Dx=1200; DextY=200; DintY=50; }
{ R=0; Glass="refl"; Dx=350; AlfaZ=45; DextY=70; }
{ R=0; Glass=""; Dx=350; Dy=150; AlfaZ=90; DextY=40; }

[Remark]
A paraboloid primary mirror and a flat folding the beam by 90 degrees; the
flat's shadow is the primary's central obscuration.
