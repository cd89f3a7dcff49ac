// Picking a star by projecting the catalogue's directions.
#include "nav/StarPick.h"

#include "objects/StarCatalogue.h"

int pickStar(const ScreenView& view, const std::vector<CatalogueStar>& stars, float x, float y) {
    int best = -1;
    float bestDistance2 = starPickPixels * starPickPixels;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        const ScreenPoint p = projectDirection(view, stars[static_cast<size_t>(i)].direction);
        if (!p.inFront)
            continue;
        const float dx = p.x - x, dy = p.y - y, distance2 = dx * dx + dy * dy;
        // The catalogue runs brightest first: a tie keeps the brighter.
        if (distance2 < bestDistance2) {
            best = i;
            bestDistance2 = distance2;
        }
    }
    return best;
}
