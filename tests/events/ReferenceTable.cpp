// Reading the events' reference tables.
#include "ReferenceTable.h"

#include "clock/Calendar.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

TableRow splitRow(const std::string& line) {
    std::istringstream words(line);
    TableRow row;
    for (std::string word; words >> word;)
        row.push_back(word);
    return row;
}

} // namespace

std::vector<TableRow> readReferenceTable(const std::string& name) {
    std::ifstream in(std::string(ORBIVANE_TEST_DATA "/events/") + name);
    std::vector<TableRow> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            rows.push_back(splitRow(line));
    return rows;
}

double tableMoment(const std::string& date, const std::string& time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A leading minus belongs to the year; the other dashes separate the fields.
    sscanf(date.c_str() + (date[0] == '-' ? 1 : 0), "%d-%d-%d", &year, &month, &day);
    if (date[0] == '-')
        year = -year;
    sscanf(time.c_str(), "%d:%d:%d", &hour, &minute, &second);
    return julianDate({year, month, day}, hour, minute, second);
}

std::vector<TableRow> commandOutputTable(const std::string& command) {
    std::vector<TableRow> rows;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return rows;
    char line[512];
    while (fgets(line, sizeof(line), pipe))
        rows.push_back(splitRow(line));
    if (pclose(pipe) != 0)
        rows.clear();
    return rows;
}
