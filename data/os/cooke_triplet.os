[Common]
Name=Cooke triplet 50 mm f/5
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
AlfaM=0,10,14,20;
Nray=21; DrawAllRays=0
Nsurf=8
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=5; Dentr=10

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=40; }
{ R=22.01359; Glass="N-SK16_schott"; Dx=3.25896; DextY=18.5; }
{ R=-435.7604; Glass=""; Dx=6.00755; DextY=18.5; }
{ R=-22.21328; Glass="F2_schott"; Dx=0.99997; DextY=12; }
{ R=20.29192; Glass=""; Dx=4.75041; DextY=12; }
{ R=79.6836; Glass="N-SK16_schott"; Dx=2.95208; DextY=14.5; }
{ R=-18.39533; Glass=""; Dx=42.20778; DextY=14.5; }
{ R=0; Glass=""; DextY=40; }

[Remark]
A classic air-spaced triplet: two crown singlets around a flint negative
lens, the stop at the rear face of the flint.
