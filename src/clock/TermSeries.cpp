// The reader of the series files: one item a line, comma-separated fields, '#' comments.
#include "clock/TermSeries.h"

#include "clock/TheoryText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Bounds that keep a damaged or hostile file from filling the memory.
constexpr size_t maxAngles = 64, maxWaves = 64, maxCoefficients = 8, maxTerms = 4096;

using Fields = std::vector<std::string>;

int findAngle(const TermSeries& s, const std::string& name) {
    for (size_t i = 0; i < s.angles.size(); ++i)
        if (s.angles[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int findName(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

class LineReader {
  public:
    LineReader(const SeriesLayout& layout, TermSeries& series, TheoryFileError& error)
        : layout(layout), s(series), error(error), seenPolynomial(layout.polynomials.size()) {}

    bool read(const Fields& f);
    bool complete(int lastLine);

  private:
    bool fail(const std::string& message) {
        error.message = message;
        return false;
    }
    bool number(const std::string& text, double& value) {
        return readNumber(text, value) || fail(quoted(text) + " is not a number");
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

    const SeriesLayout& layout;
    TermSeries& s;
    TheoryFileError& error;
    std::vector<bool> seenPolynomial;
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
    return fail("unknown line kind " + quoted(f[0]));
}

bool LineReader::readAngle(const Fields& f) {
    SeriesAngle a;
    if (!fieldCount(f, 4, 4) || !number(f[2], a.value) || !number(f[3], a.rate))
        return false;
    a.name = f[1];
    if (findAngle(s, a.name) >= 0)
        return fail("angle " + quoted(a.name) + " given twice");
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
    if (w.angle < static_cast<int>(layout.ownAngles.size()))
        return fail("wave on unknown angle " + quoted(f[1]));
    if (s.waves.size() >= maxWaves)
        return fail("more than " + std::to_string(maxWaves) + " waves");
    s.waves.push_back(w);
    return true;
}

bool LineReader::readPolynomial(const Fields& f) {
    if (!fieldCount(f, 4, 3 + maxCoefficients))
        return false;
    const int i = findName(layout.polynomials, f[1]);
    if (i < 0)
        return fail("unknown polynomial " + quoted(f[1]));
    SeriesPolynomial& p = s.polynomials[i];
    p.c.assign(f.size() - 3, 0.0);
    if (!number(f[2], p.epochJd))
        return false;
    for (size_t k = 3; k < f.size(); ++k)
        if (!number(f[k], p.c[k - 3]))
            return false;
    seenPolynomial[i] = true;
    return true;
}

bool LineReader::readTerm(const Fields& f) {
    SeriesTerm t;
    if (!fieldCount(f, 5, 6) || !number(f[3], t.amplitude) ||
        (f.size() == 6 && !number(f[5], t.phase)))
        return false;
    t.moon = findName(layout.moons, f[1]);
    if (t.moon < 0)
        return fail("unknown moon " + quoted(f[1]));
    t.part = findName(layout.parts, f[2]);
    if (t.part < 0)
        return fail("unknown part " + quoted(f[2]));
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
            return fail("argument " + quoted(text) + " names no known angle");
        if (term.count == SeriesTerm::maxFactors)
            return fail("argument " + quoted(text) + " has more than 8 parts");
        term.angle[term.count] = angle;
        term.factor[term.count++] = sign * factor;
    }
    return term.count > 0 || fail("empty argument");
}

// The angles and polynomials the evaluation needs, all present at the end.
bool LineReader::complete(int lastLine) {
    error.line = lastLine;
    for (const std::string& name : layout.angles) {
        s.requiredAngle.push_back(findAngle(s, name));
        if (s.requiredAngle.back() < 0)
            return fail("the file ends without the angle " + name);
    }
    for (size_t i = 0; i < layout.polynomials.size(); ++i)
        if (!seenPolynomial[i])
            return fail("the file ends without the polynomial " + layout.polynomials[i]);
    return true;
}

} // namespace

int SeriesLayout::moonIndex(const char* name) const {
    return name ? findName(moons, name) : -1;
}

double SeriesPolynomial::at(double jdTt) const {
    const double t = (jdTt - epochJd) / 36525.0;
    double sum = 0.0;
    for (size_t k = c.size(); k-- > 0;)
        sum = sum * t + c[k];
    return sum;
}

bool parseTermSeries(const std::string& text, const SeriesLayout& layout, TermSeries& series,
                     TheoryFileError& error) {
    series = TermSeries();
    for (const std::string& name : layout.ownAngles)
        series.angles.push_back({name, 0.0, 0.0});
    series.polynomials.resize(layout.polynomials.size());
    error = TheoryFileError();
    LineReader reader(layout, series, error);
    bool good = true;
    const int lines = forEachRow(text, [&](const Fields& fields, int line) {
        error.line = line;
        return good = reader.read(fields);
    });
    return good && reader.complete(std::max(lines, 1));
}
