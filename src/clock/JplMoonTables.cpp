// Reading and summing the moons' Chebyshev series; the layout is described in
// tools/gen_jpl_moons.py.
#include "clock/JplMoonTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const char magic[] = "OVJPLM1\n";
// Far beyond a real file: a moon of a day's period over two centuries at degree 40.
constexpr uint32_t maxSegments = 200000;
constexpr uint32_t maxDegree = 40;
constexpr uint32_t maxMoons = 64;

// Little-endian reads that stop at the end of the bytes.
struct Reader {
    const std::string& bytes;
    size_t at = 0;

    bool take(void* out, size_t n) {
        if (bytes.size() - at < n)
            return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
    bool u32(uint32_t& v) {
        unsigned char b[4];
        if (!take(b, 4))
            return false;
        v = b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    bool u64(uint64_t& v) {
        uint32_t lo, hi;
        if (!u32(lo) || !u32(hi))
            return false;
        v = uint64_t(hi) << 32 | lo;
        return true;
    }
    bool f64(double& v) {
        uint64_t u;
        if (!u64(u))
            return false;
        std::memcpy(&v, &u, 8);
        return true;
    }
    bool f32(float& v) {
        uint32_t u;
        if (!u32(u))
            return false;
        std::memcpy(&v, &u, 4);
        return true;
    }
};

} // namespace

std::unique_ptr<JplMoonTables> JplMoonTables::read(const std::string& bytes, std::string& error) {
    Reader in{bytes};
    char head[sizeof magic - 1];
    if (!in.take(head, sizeof head) || std::memcmp(head, magic, sizeof head) != 0) {
        error = "not a file of moon tables (its first bytes are wrong)";
        return nullptr;
    }
    uint32_t count = 0;
    if (!in.u32(count) || count > maxMoons) {
        error = "the count of moons is missing or above " + std::to_string(maxMoons);
        return nullptr;
    }
    std::unique_ptr<JplMoonTables> result(new JplMoonTables());
    for (uint32_t m = 0; m < count; ++m) {
        char name[17] = {};
        Series s;
        uint32_t degree = 0, segments = 0;
        const std::string which = "moon " + std::to_string(m + 1);
        if (!in.take(name, 16) || !in.f64(s.firstJd) || !in.f64(s.segmentDays) || !in.u32(degree) ||
            !in.u32(segments)) {
            error = which + ": the file ends inside its heading";
            return nullptr;
        }
        s.name = name;
        if (s.name.empty() || !std::isfinite(s.firstJd) || std::fabs(s.firstJd) > 1e8 ||
            !(s.segmentDays > 0.0 && s.segmentDays < 1e4) || degree > maxDegree || segments == 0 ||
            segments > maxSegments) {
            error = which + ": its name, first moment, segment length, degree or segment count "
                            "is out of range";
            return nullptr;
        }
        s.degree = int(degree);
        s.segments = int(segments);
        s.coefficients.resize(size_t(segments) * 3 * (degree + 1));
        for (float& c : s.coefficients)
            if (!in.f32(c) || !std::isfinite(c)) {
                error = which + " (" + s.name + "): its coefficients are cut short or not numbers";
                return nullptr;
            }
        result->tables.push_back(std::move(s));
    }
    if (in.at != bytes.size()) {
        error = "bytes left over after the last moon";
        return nullptr;
    }
    return result;
}

int JplMoonTables::seriesIndex(const char* name) const {
    for (size_t i = 0; i < tables.size(); ++i)
        if (name && tables[i].name == name)
            return int(i);
    return -1;
}

double JplMoonTables::lastJd(int series) const {
    const Series& s = tables[series];
    return s.firstJd + s.segments * s.segmentDays;
}

Vec3d JplMoonTables::position(int series, double jdTt) const {
    const Series& s = tables[series];
    const double u = (jdTt - s.firstJd) / s.segmentDays;
    const int segment = std::clamp(int(std::floor(u)), 0, s.segments - 1);
    const double x = std::clamp(2.0 * (u - segment) - 1.0, -1.0, 1.0);
    const int n = s.degree + 1;
    const float* c = s.coefficients.data() + size_t(segment) * 3 * n;
    double sum[3];
    for (int axis = 0; axis < 3; ++axis, c += n) {
        // Clenshaw's recurrence.
        double b1 = 0.0, b2 = 0.0;
        for (int j = n - 1; j >= 1; --j) {
            const double b0 = 2.0 * x * b1 - b2 + c[j];
            b2 = b1;
            b1 = b0;
        }
        sum[axis] = x * b1 - b2 + c[0];
    }
    return Vec3d(sum[0], sum[1], sum[2]);
}
