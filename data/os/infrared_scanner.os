[Common]
Name=Infrared scanner 160 mm f/4
MonochromeSystem=0
LambdaW=10
Lambda=8,10,11.5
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
AlfaM=0,1,2;
Nray=21; DrawAllRays=0
Nsurf=7
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=2; Dentr=40

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=60; }
{ R=100; Glass="GERMANIUM_misc"; Dx=6; DextY=22; }
{ R=130; Glass=""; Dx=5; DextY=22; }
{ R=-300; Glass="ZNSE_misc"; Dx=4; DextY=21; }
{ R=-500; Glass=""; Dx=120; DextY=21; }
{ R=0; Glass="refl"; Dx=-25.77; DextY=12; }
{ R=0; Glass=""; DextY=4; }

[Remark]
A germanium meniscus and a zinc selenide lens for the 8-12 micrometre band
in front of a flat scanning mirror that sends the beam back to the detector.
