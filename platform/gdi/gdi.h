#pragma once
// The whole drawing interface, for code that wants all of it at once.

#include "platform/gdi/bitmaps.h"
#include "platform/bmp/bmp_file.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/device_target.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/drawing.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/pdf_writer.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/printer.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
