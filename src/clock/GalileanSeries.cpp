// The reader of the E5 coefficient file: one item a line, comma-separated fields, '#' comments.
#include "clock/GalileanSeries.h"

#include "clock/TheoryText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

const char* const galileanMoonNames[4] = {"Io", "Europa", "Ganymede", "Callisto"};

namespace {

// Bounds that keep a damaged or hostile file from filling the memory.
constexpr size_t maxAngles = 64, maxWaves = 64, maxCoefficients = 8, maxTerms = 4096;

const char* const requiredPolynomials[4] = {"P", "I", "Omega", "incl"};

using Fields = std::vector<std::string>;

int findAngle(const GalileanSeries& s, const std::string& name) {
    for (size_t i = 0; i < s.angles.size(); ++i)
        if (s.angles[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int findMoon(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == galileanMoonNames[i])
            return i;
    return -1;
}

class LineReader {
  public:
    LineReader(GalileanSeries& series, TheoryFileError& error) : s(series), error(error) {}

    bool read(const Fields& f);
    bool complete(int lastLine);

  private:
    bool fail(const std::string& message) {
        error.message = message;
        return false;
    }
    bool number(const std::string& text, double& value) {
        return readNumber(text, value) || fail("\"" + text + "\" is not a number");
    }
    bool fieldCount(const Fields& f, size_t least, size_t most) {
        return (f.size() >= least && f.size() <= most) ||
               fail(f[0] + " line with " + std::to_string(f.size()) + " fields");
    }
    bool readAngle(const Fields& f);
    bool readWave(const Fields& f);
    bool readPolynomial(const Fields& f);
    bool readTerm(const Fields& f);
    bool readArgument(const std::string& text, SeriesTerm& term);

    GalileanSeries& s;
    TheoryFileError& error;
    bool seenPolynomial[4] = {};
};

bool LineReader::read(const Fields& f) {
    if (f[0] == "arg")
        return readAngle(f);
    if (f[0] == "wave")
        return readWave(f);
    if (f[0] == "poly")
        return readPolynomial(f);
    if (f[0] == "term")
        return readTerm(f);
    return fail("unknown line kind \"" + f[0] + "\"");
}

bool LineReader::readAngle(const Fields& f) {
    SeriesAngle a;
    if (!fieldCount(f, 4, 4) || !number(f[2], a.value) || !number(f[3], a.rate))
        return false;
    a.name = f[1];
    if (findAngle(s, a.name) >= 0)
        return fail("angle \"" + a.name + "\" given twice");
    if (s.angles.size() >= maxAngles)
        return fail("more than " + std::to_string(maxAngles) + " angles");
    s.angles.push_back(a);
    return true;
}

bool LineReader::readWave(const Fields& f) {
    SeriesWave w;
    if (!fieldCount(f, 5, 5) || !number(f[2], w.amplitude) || !number(f[3], w.phase) ||
        !number(f[4], w.rate))
        return false;
    w.angle = findAngle(s, f[1]);
    if (w.angle <= GalileanSeries::slotS)
        return fail("wave on unknown angle \"" + f[1] + "\"");
    if (s.waves.size() >= maxWaves)
        return fail("more than " + std::to_string(maxWaves) + " waves");
    s.waves.push_back(w);
    return true;
}

bool LineReader::readPolynomial(const Fields& f) {
    SeriesPolynomial* const targets[4] = {&s.precession, &s.equatorTilt, &s.orbitNode,
                                          &s.orbitTilt};
    if (!fieldCount(f, 4, 3 + maxCoefficients))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (f[1] != requiredPolynomials[i])
            continue;
        SeriesPolynomial& p = *targets[i];
        p.c.assign(f.size() - 3, 0.0);
        if (!number(f[2], p.epochJd))
            return false;
        for (size_t k = 3; k < f.size(); ++k)
            if (!number(f[k], p.c[k - 3]))
                return false;
        seenPolynomial[i] = true;
        return true;
    }
    return fail("unknown polynomial \"" + f[1] + "\"");
}

bool LineReader::readTerm(const Fields& f) {
    SeriesTerm t;
    if (!fieldCount(f, 5, 6) || !number(f[3], t.amplitude) ||
        (f.size() == 6 && !number(f[5], t.phase)))
        return false;
    t.moon = findMoon(f[1]);
    if (t.moon < 0)
        return fail("unknown moon \"" + f[1] + "\"");
    if (f[2] == "lon" || f[2] == "lat" || f[2] == "rad")
        t.part = f[2] == "lon" ? SeriesPart::longitude
                               : (f[2] == "lat" ? SeriesPart::latitude : SeriesPart::radius);
    else
        return fail("unknown part \"" + f[2] + "\"");
    if (!readArgument(f[4], t))
        return false;
    if (s.terms.size() >= maxTerms)
        return fail("more than " + std::to_string(maxTerms) + " terms");
    s.terms.push_back(t);
    return true;
}

// A sum like "3L-4l2-1.9927S+om2": each part an optional sign, an optional number and a name.
bool LineReader::readArgument(const std::string& text, SeriesTerm& term) {
    size_t i = 0;
    while (i < text.size()) {
        double sign = 1.0;
        if (text[i] == '+' || text[i] == '-')
            sign = text[i++] == '-' ? -1.0 : 1.0;
        const size_t numberStart = i;
        while (i < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
            ++i;
        double factor = 1.0;
        if (i > numberStart && !number(text.substr(numberStart, i - numberStart), factor))
            return false;
        const size_t nameStart = i;
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])))
            ++i;
        const std::string name = text.substr(nameStart, i - nameStart);
        const int angle = findAngle(s, name);
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])) || angle < 0)
            return fail("argument \"" + text + "\" names no known angle");
        if (term.count == SeriesTerm::maxFactors)
            return fail("argument \"" + text + "\" has more than 8 parts");
        term.angle[term.count] = angle;
        term.factor[term.count++] = sign * factor;
    }
    return term.count > 0 || fail("empty argument");
}

// The angles and polynomials the evaluation needs, all present at the end.
bool LineReader::complete(int lastLine) {
    error.line = lastLine;
    const char* const longitudes[4] = {"l1", "l2", "l3", "l4"};
    for (int i = 0; i < 4; ++i) {
        s.meanLongitude[i] = findAngle(s, longitudes[i]);
        if (s.meanLongitude[i] < 0)
            return fail(std::string("the file ends without the angle ") + longitudes[i]);
        if (!seenPolynomial[i])
            return fail(std::string("the file ends without the polynomial ") +
                        requiredPolynomials[i]);
    }
    s.equatorNode = findAngle(s, "psi");
    return s.equatorNode >= 0 || fail("the file ends without the angle psi");
}

} // namespace

double SeriesPolynomial::at(double jdTt) const {
    const double t = (jdTt - epochJd) / 36525.0;
    double sum = 0.0;
    for (size_t k = c.size(); k-- > 0;)
        sum = sum * t + c[k];
    return sum;
}

bool parseGalileanSeries(const std::string& text, GalileanSeries& series, TheoryFileError& error) {
    series = GalileanSeries();
    series.angles = {{"L", 0.0, 0.0}, {"S", 0.0, 0.0}};
    error = TheoryFileError();
    LineReader reader(series, error);
    bool good = true;
    const int lines = forEachRow(text, [&](const Fields& fields, int line) {
        error.line = line;
        return good = reader.read(fields);
    });
    return good && reader.complete(std::max(lines, 1));
}
