// Reading the packed star catalogue, record by record, with a line for each fault.
#include "objects/StarCatalogue.h"

#include "base/Log.h"
#include "clock/Frames.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A cursor over the file's bytes; every read fails once the bytes run out.
class ByteCursor {
  public:
    ByteCursor(const unsigned char* data, std::size_t size) : data(data), left(size) {}

    bool bytes(void* out, std::size_t count) {
        if (count > left)
            return false;
        std::memcpy(out, data, count);
        data += count;
        left -= count;
        return true;
    }
    // Little-endian numbers, whatever the machine's order.
    bool u32(std::uint32_t& value) {
        unsigned char b[4];
        if (!bytes(b, 4))
            return false;
        value = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        return true;
    }
    bool u16(std::uint16_t& value) {
        unsigned char b[2];
        if (!bytes(b, 2))
            return false;
        value = static_cast<std::uint16_t>(b[0] | b[1] << 8);
        return true;
    }
    bool text(std::string& value) {
        unsigned char length = 0;
        if (!bytes(&length, 1) || length > left)
            return false;
        value.assign(reinterpret_cast<const char*>(data), length);
        data += length;
        left -= length;
        return true;
    }
    std::size_t remaining() const { return left; }

  private:
    const unsigned char* data;
    std::size_t left;
};

// Bad records beyond this many are counted in one closing line instead of one line each.
constexpr int reportedFaults = 10;

class CatalogueReader {
  public:
    CatalogueReader(const unsigned char* data, std::size_t size, const char* fileName)
        : in(data, size), file(fileName) {}

    StarCatalogue read() {
        char magic[8];
        if (!in.bytes(magic, sizeof(magic)) || std::memcmp(magic, starCatalogueMagic, 8) != 0) {
            logMessage("ERROR: star catalogue %s is not a packed star catalogue (no \"%s\" at its "
                       "start); no stars are drawn!",
                       file, starCatalogueMagic);
            return std::move(catalogue);
        }
        if (readStars() && readConstellations())
            readNamesAndDesignations();
        if (faults > reportedFaults)
            logMessage("ERROR: star catalogue %s: %d more bad records, left out like those above!",
                       file, faults - reportedFaults);
        return std::move(catalogue);
    }

  private:
    bool fault() { return ++faults <= reportedFaults; }

    bool truncated(const char* part, std::uint32_t record, std::uint32_t count) {
        logMessage("ERROR: star catalogue %s ends inside %s record %u of %u; what comes before it "
                   "is drawn!",
                   file, part, record, count);
        return false;
    }

    bool readStars() {
        std::uint32_t count = 0;
        if (!in.u32(count))
            return truncated("the star count,", 0, 0);
        // Room for the records the file can hold, whatever count it claims.
        const std::size_t room = std::min<std::size_t>(count, in.remaining() / starRecordSize);
        catalogue.stars.reserve(room);
        kept.reserve(room);
        for (std::uint32_t i = 0; i < count; ++i) {
            unsigned char record[starRecordSize];
            if (!in.bytes(record, sizeof(record)))
                return truncated("star", i + 1, count);
            ByteCursor fields(record, sizeof(record));
            std::uint32_t ra = 0, dec = 0, hip = 0;
            std::uint16_t magnitude = 0, colour = 0;
            fields.u32(ra);
            fields.u32(dec);
            fields.u16(magnitude);
            fields.u16(colour);
            fields.u32(hip);
            kept.push_back(addStar(i + 1, ra, static_cast<std::int32_t>(dec),
                                   static_cast<std::int16_t>(magnitude),
                                   static_cast<std::int16_t>(colour), hip));
        }
        return true;
    }

    // The star's index among those kept, or -1 when the record is left out.
    int addStar(std::uint32_t record, std::uint32_t ra, std::int32_t dec, std::int16_t magnitude,
                std::int16_t colour, std::uint32_t hip) {
        const char* why = nullptr;
        if (magnitude == missingStarValue)
            why = "has no magnitude";
        else if (magnitude < -2000 || magnitude > 16000)
            why = "has a magnitude outside -2 to 16";
        else if (ra >= 360000000u)
            why = "has a right ascension outside 0 to 360 degrees";
        else if (dec < -90000000 || dec > 90000000)
            why = "has a declination outside -90 to 90 degrees";
        else if (colour != missingStarValue && (colour < -1000 || colour > 5000))
            why = "has a B-V colour index outside -1 to 5";
        if (why) {
            if (fault())
                logMessage("ERROR: star catalogue %s: star record %u (HIP %u) %s; it is left out!",
                           file, record, hip, why);
            return -1;
        }
        CatalogueStar star;
        star.direction = starDirection(ra * 1e-6, dec * 1e-6);
        star.magnitude = magnitude / 1000.0f;
        star.colourIndex = colour == missingStarValue ? 0.6f : colour / 1000.0f;
        star.hip = hip;
        catalogue.stars.push_back(star);
        return static_cast<int>(catalogue.stars.size()) - 1;
    }

    bool readConstellations() {
        std::uint32_t count = 0;
        if (!in.u32(count))
            return truncated("the constellation count,", 0, 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            ConstellationFigure figure;
            std::uint16_t lines = 0;
            if (!in.text(figure.abbreviation) || !in.text(figure.name) || !in.u16(lines))
                return truncated("constellation", i + 1, count);
            for (std::uint16_t k = 0; k < lines; ++k) {
                std::uint32_t a = 0, b = 0;
                if (!in.u32(a) || !in.u32(b))
                    return truncated("constellation", i + 1, count);
                addLine(figure, k + 1, a, b);
            }
            catalogue.constellations.push_back(figure);
        }
        return true;
    }

    void addLine(ConstellationFigure& figure, int line, std::uint32_t a, std::uint32_t b) {
        if (a >= kept.size() || b >= kept.size()) {
            if (fault())
                logMessage("ERROR: star catalogue %s: line %d of constellation %s joins star "
                           "record %u and %u, but the file holds %u; the line is left out!",
                           file, line, figure.abbreviation.c_str(), a + 1, b + 1,
                           static_cast<unsigned>(kept.size()));
            return;
        }
        // A line to a star left out above is left out with it: its fault is already told.
        if (kept[a] >= 0 && kept[b] >= 0)
            figure.lines.emplace_back(kept[a], kept[b]);
    }

    // The names, then the designations, which files written before them lack: a file that ends
    // after its names is whole.
    void readNamesAndDesignations() {
        if (!readLabels("star name", catalogue.names))
            return;
        if (in.remaining() > 0 && !readLabels("designation", catalogue.designations))
            return;
        if (in.remaining() > 0)
            logMessage("ERROR: star catalogue %s has %zu bytes after its last record; they are "
                       "not read!",
                       file, in.remaining());
    }

    // One section of (star record, text) pairs; false when the file ends inside it.
    bool readLabels(const char* part, std::vector<std::pair<int, std::string>>& into) {
        std::uint32_t count = 0;
        if (!in.u32(count))
            return truncated((std::string("the ") + part + " count,").c_str(), 0, 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t star = 0;
            std::string text;
            if (!in.u32(star) || !in.text(text))
                return truncated(part, i + 1, count);
            if (star < kept.size() && kept[star] >= 0)
                into.emplace_back(kept[star], text);
            else if (star >= kept.size() && fault())
                logMessage("ERROR: star catalogue %s: %s record %u (%s) names star record %u, but "
                           "the file holds %u; it is left out!",
                           file, part, i + 1, text.c_str(), star + 1,
                           static_cast<unsigned>(kept.size()));
        }
        return true;
    }

    ByteCursor in;
    const char* file;
    StarCatalogue catalogue;
    std::vector<int> kept; // by star record: index among the stars kept, -1 when left out
    int faults = 0;
};

} // namespace

Vec3d starDirection(double raDeg, double decDeg) {
    return eclipticToScene(equatorialToEcliptic(equatorialDirection(raDeg, decDeg)));
}

const CatalogueStar* StarCatalogue::starNamed(const std::string& name) const {
    for (const auto& entry : names)
        if (entry.second == name)
            return &stars[static_cast<std::size_t>(entry.first)];
    return nullptr;
}

StarCatalogue readStarCatalogue(const unsigned char* data, std::size_t size, const char* fileName) {
    return CatalogueReader(data, size, fileName).read();
}
