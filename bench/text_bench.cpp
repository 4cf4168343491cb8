// Time per MB of FindText, ReplaceText and SplitText at 1 MB and 16 MB, each beside
// the plain std::string code a caller would write for the same result on the same
// data in the same run, with the ratio of the two. The figures per MB must stay about
// the same at both sizes: the helpers walk each text once. The plain split into a
// vector shows what regrowing an array of a million pieces costs without the count
// SplitText makes first.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "text/TextSearch.h"

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr char kDelimiter[] = "|";
constexpr char kMarker[] = "|end|";
// The marker's tail in capitals: ignoring case, a first letter is looked for in both cases.
constexpr char kLetterFirst[] = "END|";
constexpr char kLetterFirstAsInText[] = "end|";

// ASCII words, common GBK characters and GBK characters whose trail byte is '|', '\'
// or 'A', with a delimiter every few dozen bytes; the marker closes the text.
Text MakeText(std::size_t size)
{
    static const char* const pieces[] = {"word ", "\xC4\xE3\xBA\xC3", "\x81|", "\x95\\", "\x81" "A", "|", "Ab12 "};
    Text text;
    text.reserve(size + 16);
    std::uint32_t state = 2463534242u;
    while (text.size() + sizeof kMarker < size) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        text += pieces[state % (sizeof pieces / sizeof pieces[0])];
    }
    text += kMarker;
    return text;
}

// Best of several runs, in milliseconds per MB of text.
double MsPerMegabyte(std::size_t size, const std::function<std::size_t()>& run)
{
    const int runs = size > 4 * kMegabyte ? 5 : 10;
    double best = 1e300;
    volatile std::size_t sink = 0;
    for (int i = 0; i < runs; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        sink = sink + run();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
        best = std::min(best, spent.count());
    }
    return best / (static_cast<double>(size) / kMegabyte);
}

// The plain replace a caller would write: pieces and the replacement into a new text.
std::size_t ReplaceEvery(const Text& text, const Text& search, const Text& replacement)
{
    Text result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = text.find(search); at != Text::npos; at = text.find(search, copied)) {
        result.append(text, copied, at - copied);
        result += replacement;
        copied = at + search.size();
    }
    result.append(text, copied, Text::npos);
    return result.size();
}

// The plain split a caller would write without the helpers: pieces into a vector.
std::size_t SplitEvery(const Text& text, const Text& delimiter)
{
    std::vector<Text> pieces;
    std::size_t pieceStart = 0;
    for (std::size_t at = text.find(delimiter); at != Text::npos; at = text.find(delimiter, pieceStart)) {
        pieces.push_back(text.substr(pieceStart, at - pieceStart));
        pieceStart = at + delimiter.size();
    }
    pieces.push_back(text.substr(pieceStart));
    return pieces.size();
}

void Report(std::size_t megabytes)
{
    const std::size_t size = megabytes * kMegabyte;
    const Text text = MakeText(size);
    const auto compare = [&](const char* plain, const std::function<std::size_t()>& runPlain, const char* helper,
                             const std::function<std::size_t()>& runHelper) {
        const double plainMs = MsPerMegabyte(size, runPlain);
        const double helperMs = MsPerMegabyte(size, runHelper);
        std::printf("%3zu MB  %-44s %8.3f ms/MB\n", megabytes, plain, plainMs);
        std::printf("%3zu MB  %-44s %8.3f ms/MB  %5.2f x\n", megabytes, helper, helperMs, helperMs / plainMs);
    };
    const auto find = [&](const char* search) { return [&text, search] { return text.find(search); }; };
    compare("std::string::find marker", find(kMarker), "FindText marker",
            [&] { return static_cast<std::size_t>(FindText(text, kMarker)); });
    compare("std::string::find marker", find(kMarker), "FindText marker, case ignored",
            [&] { return static_cast<std::size_t>(FindText(text, kMarker, 1, true)); });
    compare("std::string::find \"end|\"", find(kLetterFirstAsInText), "FindText \"END|\", case ignored",
            [&] { return static_cast<std::size_t>(FindText(text, kLetterFirst, 1, true)); });
    compare("std::string::find loop replacing every '|'", [&] { return ReplaceEvery(text, kDelimiter, "/"); },
            "ReplaceText every '|'", [&] { return ReplaceText(text, kDelimiter, "/").size(); });
    compare("std::string::find split into a vector", [&] { return SplitEvery(text, kDelimiter); },
            "SplitText at '|'", [&] { return static_cast<std::size_t>(SplitText(text, kDelimiter).Count()); });
}

}  // namespace

int main()
{
    Report(1);
    Report(16);
    return 0;
}
