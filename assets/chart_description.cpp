#include "chart_description.h"

#include "chart_geometry.h"

namespace chart_description {

std::string ChartDescription() {
  const std::string first = std::to_string(chart_geometry::kFirstTickYear);
  const std::string last = std::to_string(chart_geometry::kLastTickYear);
  return "Diagramm der gemessenen kumulierten Verschiebung der Periastronzeit des Pulsars "
         "PSR B1913+16. Die waagerechte Achse zeigt die Jahre von " +
         first + " bis " + last +
         ", die senkrechte die Verschiebung in Sekunden, von 0 oben bis minus " +
         std::to_string(chart_geometry::kShiftAxisSeconds) + " unten. " +
         std::to_string(chart_geometry::kPoints.size()) + " Messpunkte von " + first + " bis " +
         last +
         " liegen auf einer nach unten gekrümmten Parabel. Die gedruckte Kurve ist die "
         "Vorhersage der Allgemeinen Relativitätstheorie. Die blaue Kurve berechnet das "
         "Programm aus dem Wert, den der Schieberegler einstellt.";
}

}  // namespace chart_description
