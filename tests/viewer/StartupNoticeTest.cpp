// The start-up notice's text: the faults of the log in lines that fit the window, or the first
// run's keys.
#include "viewer/StartupNotice.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::wstring> lines(const std::wstring& text) {
    std::vector<std::wstring> out;
    std::wistringstream in(text);
    for (std::wstring line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(StartupNotice, NamesTheFaultsInLinesThatFitAndTheLog) {
    const std::string longLine(300, 'x');
    struct Case {
        int count;
        std::vector<std::string> first;
        std::string log;
        std::vector<std::wstring> starts; // how each line begins
    } cases[] = {
        {1,
         {"texture file \"textures/io.jpg\" of object Io could not be loaded!"},
         "/home/u/.local/state/orbivane/orbivane.log",
         {L"1 fault while loading", L"- texture file \"textures/io.jpg\"",
          L"The log has them all: /home/u/.local/state/orbivane/orbivane.log"}},
        {7,
         {"a", "b", longLine, "d"},
         "",
         {L"7 faults while loading", L"- a", L"- b", L"- xxx", L"- d", L"- and 3 more"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::wstring> got = lines(dataFaultNotice(c.count, c.first, c.log, 80));
        ASSERT_EQ(c.starts.size(), got.size()) << c.count;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(0u, got[i].rfind(c.starts[i], 0)) << c.count << ": line " << i;
            EXPECT_LE(got[i].size(), 80u) << c.count << ": line " << i;
        }
    }
    // Cut lines say so.
    EXPECT_NE(std::wstring::npos,
              dataFaultNotice(4, {"a", "b", longLine, "d"}, "", 80).find(L"x..."));
}

TEST(StartupNotice, TheFirstRunHintNamesTheKeysOnOneLine) {
    const std::wstring hint = firstRunHint();
    EXPECT_EQ(std::wstring::npos, hint.find(L'\n'));
    EXPECT_LE(hint.size(), 80u); // under the width of the smallest window
    for (const wchar_t* key : {L"L ", L"O ", L"E ", L"V ", L"/ "})
        EXPECT_NE(std::wstring::npos, hint.find(key)) << key;
}

} // namespace
