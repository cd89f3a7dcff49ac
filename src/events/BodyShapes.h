// The sizes almanacs give the bodies' discs: the equatorial radius, and the polar one where the
// body is flattened enough to show (the giants, Mars, the Earth).
#pragma once

struct BodyShape {
    double equatorialKm = 0.0;
    double polarKm = 0.0;
};

// The shape of a body by name ("Jupiter"); false for a body the table does not hold.
bool publishedShape(const char* name, BodyShape& shape);
