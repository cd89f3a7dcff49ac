// Reading tour files, a line at a time: a wrong line is told and left out, the tour goes on.
#include "record/TourScript.h"

#include "clock/DateParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// A line's words with the column each begins at (from 1).
struct Word {
    std::string text;
    int column;
};

std::vector<Word> wordsOf(const std::string& line, size_t from, size_t count) {
    std::vector<Word> words;
    size_t at = from;
    while (at < line.size() && words.size() < count) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        if (at >= line.size())
            break;
        size_t end = line.find_first_of(" \t", at);
        if (end == std::string::npos)
            end = line.size();
        words.push_back({line.substr(at, end - at), static_cast<int>(at) + 1});
        at = end;
    }
    return words;
}

// The rest of the line after `column` (from 1), spaces at either end cut.
std::string restFrom(const std::string& line, int column) {
    std::string rest = line.substr(static_cast<size_t>(column) - 1);
    const size_t first = rest.find_first_not_of(" \t");
    const size_t last = rest.find_last_not_of(" \t");
    return first == std::string::npos ? "" : rest.substr(first, last - first + 1);
}

bool readNumber(const std::string& text, double lowest, double highest, double& value) {
    char* end = nullptr;
    errno = 0;
    value = strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && errno != ERANGE && std::isfinite(value) &&
           value >= lowest && value <= highest;
}

// A value as a message quotes it: short, printable.
std::string shown(const std::string& value) {
    std::string text = value.substr(0, 40);
    for (char& c : text)
        if (c < ' ' || c > '~')
            c = '?';
    return "\"" + text + (value.size() > 40 ? "...\"" : "\"");
}

struct LineReader {
    const std::string& line;
    const TourNames& names;
    TourStep step;
    TourProblem problem;

    bool fail(int column, const std::string& what) {
        problem.column = column;
        problem.what = what;
        return false;
    }

    // The step's argument: one word after the keyword, or the rest of the line.
    bool needs(const std::vector<Word>& words, size_t count, const Word& keyword) {
        if (words.size() >= count + 1)
            return true;
        return fail(keyword.column + static_cast<int>(keyword.text.size()),
                    keyword.text + " needs " +
                        (count == 1 ? "an argument" : std::to_string(count) + " arguments"));
    }

    bool seconds(const Word& word, double lowest, double& value) {
        if (readNumber(word.text, lowest, 86400.0, value))
            return true;
        return fail(word.column, shown(word.text) + " is not a number of seconds from " +
                                     (lowest > 0 ? "0.001" : "0") + " to 86400");
    }

    bool read(const std::vector<Word>& words) {
        const Word& keyword = words[0];
        const std::string& k = keyword.text;
        if (k == "date") {
            step.action = TourAction::date;
            if (!needs(words, 1, keyword))
                return false;
            const ParsedDate date = parseDate(restFrom(line, words[1].column));
            if (!date.ok)
                return fail(words[1].column, date.error);
            step.jdUt = date.jdUt;
        } else if (k == "rate") {
            step.action = TourAction::rate;
            if (!needs(words, 1, keyword))
                return false;
            if (!readNumber(words[1].text, -1e12, 1e12, step.number))
                return fail(words[1].column, shown(words[1].text) +
                                                 " is not a number of simulated seconds a second");
        } else if (k == "goto") {
            step.action = TourAction::goTo;
            if (!needs(words, 1, keyword))
                return false;
            step.text = restFrom(line, words[1].column);
            if (names.isBody && !names.isBody(step.text))
                return fail(words[1].column, shown(step.text) + " names no body");
        } else if (k == "orbit") {
            step.action = TourAction::orbit;
            if (!needs(words, 1, keyword) || !seconds(words[1], 0.001, step.number))
                return false;
            if (words.size() > 2 && !readNumber(words[2].text, -36000.0, 36000.0, step.degrees))
                return fail(words[2].column,
                            shown(words[2].text) +
                                " is not a number of degrees from -36000 to 36000");
        } else if (k == "caption") {
            step.action = TourAction::caption;
            if (!needs(words, 1, keyword))
                return false;
            double seconds = 0.0;
            size_t textWord = 1;
            if (words.size() > 2 && readNumber(words[1].text, 0.0, 86400.0, seconds)) {
                step.number = seconds;
                textWord = 2;
            }
            step.text = restFrom(line, words[textWord].column);
        } else if (k == "wait") {
            step.action = TourAction::wait;
            if (!needs(words, 1, keyword) || !seconds(words[1], 0.0, step.number))
                return false;
        } else if (k == "command") {
            step.action = TourAction::command;
            if (!needs(words, 1, keyword))
                return false;
            step.text = words[1].text;
            if (names.isCommand && !names.isCommand(step.text))
                return fail(words[1].column, shown(step.text) + " is no command's name");
        } else if (k == "view") {
            step.action = TourAction::view;
            if (!needs(words, 1, keyword))
                return false;
            step.text = restFrom(line, words[1].column);
        } else {
            return fail(
                keyword.column,
                "unknown step " + shown(k) +
                    "; the steps are date, rate, goto, orbit, caption, wait, command, view");
        }
        return true;
    }
};

} // namespace

std::vector<TourStep> readTour(const std::string& text, const TourNames& names,
                               std::vector<TourProblem>& problems) {
    std::vector<TourStep> steps;
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (number > mostTourLines) {
            problems.push_back({number, 1,
                                "a tour has at most " + std::to_string(mostTourLines) +
                                    " lines; the rest is left out"});
            break;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > longestTourLine) {
            problems.push_back(
                {number, static_cast<int>(longestTourLine) + 1,
                 "the line is longer than " + std::to_string(longestTourLine) + " characters"});
            continue;
        }
        const std::vector<Word> words = wordsOf(line, 0, 3);
        if (words.empty() || words[0].text[0] == '#')
            continue;
        LineReader reader{line, names, TourStep(), TourProblem()};
        reader.step.line = number;
        if (reader.read(words)) {
            steps.push_back(reader.step);
        } else {
            reader.problem.line = number;
            problems.push_back(reader.problem);
        }
    }
    return steps;
}
