// The browser build's floating-point <charconv> calls (platform/backends/web/FloatCharConv) give
// what the desktop's standard library gives: the expected texts below are libstdc++'s. Built by
// scripts/web beside the game and run under Node.js by scripts/test.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

// One number with the two texts expected for it. `source` is the literal as text and only names
// the case in a failure message, so the message does not depend on the conversions being tested.
template <class T>
struct Written {
    const char* source;
    // Keeping the type matters: the shortest text for 0.1f is 0.1 as a float, but the same number
    // held as a double needs 0.10000000149011612.
    T value;
    const char* shortest;
    const char* fixed;
};

// Several cases sit where the shorter form changes. 0.0001 takes six characters in full and five
// as 1e-04, so the exponent wins; 123456790528 takes twelve against thirteen for 1.2345679e+11, so
// the plain digits win.
const Written<float> kFloats[] = {
    {"0.1f", 0.1f, "0.1", "0.1"},
    {"100.0f", 100.0f, "100", "100"},
    {"1e10f", 1e10f, "1e+10", "10000000000"},
    {"1.2345679e11f", 1.2345679e11f, "123456790528", "123456790528"},
    {"3.5573148e28f", 3.5573148e28f, "3.5573148e+28", "35573147535374130517767094272"},
    {"1.17549435e-38f", 1.17549435e-38f, "1.1754944e-38",
     "0.000000000000000000000000000000000000011754944"},
    {"1.4e-45f", 1.4e-45f, "1e-45", "0.000000000000000000000000000000000000000000001"},
    {"3.4028235e38f", 3.4028235e38f, "3.4028235e+38", "340282346638528859811704183484516925440"},
    {"0.0f", 0.0f, "0", "0"},
    {"-0.0f", -0.0f, "-0", "-0"},
    {"-2.5f", -2.5f, "-2.5", "-2.5"},
    {"16777216.0f", 16777216.0f, "16777216", "16777216"},
    {"1e-5f", 1e-5f, "1e-05", "0.00001"},
    {"0.0001f", 0.0001f, "1e-04", "0.0001"},
    {"11.6f", 11.6f, "11.6", "11.6"},
    {"1234.5f", 1234.5f, "1234.5", "1234.5"},
};

// 1e23 shows how the two forms part: the nearest double is 99999999999999991611392, which fixed
// writes out in full, while the shortest form stops at the fewest digits that read back to the
// same double.
const Written<double> kDoubles[] = {
    {"0.1", 0.1, "0.1", "0.1"},
    {"1e23", 1e23, "1e+23", "99999999999999991611392"},
    {"1e21", 1e21, "1e+21", "1000000000000000000000"},
    {"1e-7", 1e-7, "1e-07", "0.0000001"},
    {"5e-324", 5e-324, "5e-324",
     "0."
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000005"},
    {"1.7976931348623157e308", 1.7976931348623157e308, "1.7976931348623157e+308",
     "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632"
     "766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090"
     "389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180"
     "919299881250404026184124858368"},
    {"2.0 / 3.0", 2.0 / 3.0, "0.6666666666666666", "0.6666666666666666"},
    {"908.0500000000001", 908.0500000000001, "908.0500000000001", "908.0500000000001"},
    {"100.0", 100.0, "100", "100"},
    {"-0.0", -0.0, "-0", "-0"},
    {"123456.0", 123456.0, "123456", "123456"},
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// What from_chars reads of a text: how many characters, 0 ok / 1 invalid / 2 out of range, and
// the value (7, the value before the call, when nothing is read).
struct Read {
    const char* text;
    int length;
    int outcome;
    double value;
};

// A leading plus or space reads nothing, and 0x10 stops after its first 0. The out of range texts
// are consumed whole, as the lengths 5 and 6 show, yet the value stays 7.
const Read kReads[] = {
    {"1.5", 3, 0, 1.5},  {"-0.25", 5, 0, -0.25}, {"1e400", 5, 2, 7}, {"1e-400", 6, 2, 7},
    {"+1", 0, 1, 7},     {" 1", 0, 1, 7},        {"0x10", 1, 0, 0},  {"1.5abc", 3, 0, 1.5},
    {"", 0, 1, 7},       {"-", 0, 1, 7},         {".5", 2, 0, 0.5},  {"inf", 3, 0, kInf},
    {"nan", 3, 0, kNan},
};

int failures = 0;

// Counts a failure and returns, so one bad case does not hide those after it.
void Expect(bool ok, const std::string& what) {
    if (ok) return;
    ++failures;
    std::printf("FAILED: %s\n", what.c_str());
}

template <class T>
void CheckWritten(const Written<T>& w) {
    // Room for the longest text in the tables, 5e-324 in fixed form, which takes 326 characters.
    char text[512];
    auto result = std::to_chars(text, text + sizeof text, w.value);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    std::string shortest(text, result.ptr);
    Expect(shortest == w.shortest,
           std::string(w.source) + " is written " + shortest + ", not " + w.shortest);
    result = std::to_chars(text, text + sizeof text, w.value, std::chars_format::fixed);
    std::string fixed(text, result.ptr);
    Expect(fixed == w.fixed, std::string(w.source) + " fixed is " + fixed + ", not " + w.fixed);
}

void CheckRead(const Read& r) {
    // No successful read in the table gives 7, so finding it afterwards shows that the call left
    // the variable alone.
    double value = 7;
    const auto result = std::from_chars(r.text, r.text + std::strlen(r.text), value);
    const int outcome = result.ec == std::errc()                   ? 0
                        : result.ec == std::errc::invalid_argument ? 1
                                                                   : 2;
    // NaN is unequal even to itself, so that case needs isnan in place of ==.
    const bool same = std::isnan(r.value) ? std::isnan(value) : value == r.value;
    Expect(result.ptr - r.text == r.length && outcome == r.outcome && same,
           std::string("reading \"") + r.text + "\"");
}

}  // namespace

int main() {
    for (const auto& w : kFloats)
        CheckWritten(w);
    for (const auto& w : kDoubles)
        CheckWritten(w);
    for (const auto& r : kReads)
        CheckRead(r);
    std::printf("%s\n", failures == 0 ? "float charconv: all cases as libstdc++"
                                      : "float charconv: FAILED");
    // The exit code carries the result to whatever started the program: 0 only when no check
    // failed.
    return failures == 0 ? 0 : 1;
}
