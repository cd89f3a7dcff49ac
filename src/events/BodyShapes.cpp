// Equatorial and polar radii of the NASA/NSSDCA planetary fact sheets (D. R. Williams,
// https://nssdc.gsfc.nasa.gov/planetary/factsheet/, "Equatorial radius" and "Polar radius", the
// giants at the 1 bar level) and the Sun's nominal radius of IAU 2015 Resolution B3.
#include "events/BodyShapes.h"

#include <cstring>

namespace {

struct Row {
    const char* name;
    BodyShape shape;
};

const Row rows[] = {
    {"Sun", {695700.0, 695700.0}},   {"Mercury", {2440.5, 2438.3}},  {"Venus", {6051.8, 6051.8}},
    {"Earth", {6378.137, 6356.752}}, {"Moon", {1738.1, 1736.0}},     {"Mars", {3396.2, 3376.2}},
    {"Jupiter", {71492.0, 66854.0}}, {"Saturn", {60268.0, 54364.0}}, {"Uranus", {25559.0, 24973.0}},
    {"Neptune", {24764.0, 24341.0}}, {"Pluto", {1188.0, 1188.0}},
};

} // namespace

bool publishedShape(const char* name, BodyShape& shape) {
    for (const Row& row : rows)
        if (name && std::strcmp(row.name, name) == 0) {
            shape = row.shape;
            return true;
        }
    return false;
}
