#pragma once
// Control ids of the movie writer's compressor choice.

#define IDC_MOVIE_COMPRESSOR 901
#define IDC_MOVIE_QUALITY_LABEL 902
#define IDC_MOVIE_QUALITY 903
