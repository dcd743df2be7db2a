#include "synthesis/light_source.h"

#include "synthesis/formatted_text.h"

std::string LightSourceFault(const TLightSource& s) {
  if (s.kind < 0 || s.kind >= kLightSourceKinds) return FormattedText("Unknown light source kind %d.", s.kind);
  const bool sized = s.kind != static_cast<int>(TLightSourceKind::Point);
  if (sized && !(s.sizeY > 0.0)) return FormattedText("Size Y must be greater than 0 mm, not %g.", s.sizeY);
  if (s.kind == static_cast<int>(TLightSourceKind::Rectangle) && !(s.sizeZ > 0.0))
    return FormattedText("Size Z must be greater than 0 mm, not %g.", s.sizeZ);
  if (!(s.lambdaMin > 0.0)) return FormattedText("The shortest wavelength must be greater than 0 mkm, not %g.", s.lambdaMin);
  if (!(s.lambdaMax >= s.lambdaMin))
    return FormattedText("The longest wavelength %g mkm is shorter than the shortest, %g mkm.", s.lambdaMax, s.lambdaMin);
  if (s.lines < 1) return FormattedText("The spectrum needs at least 1 line, not %d.", s.lines);
  if (s.lines == 1 && s.lambdaMax != s.lambdaMin)
    return FormattedText("One line cannot span %g to %g mkm.", s.lambdaMin, s.lambdaMax);
  return {};
}
