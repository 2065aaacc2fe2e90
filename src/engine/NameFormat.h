#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A moment as a clock on the wall shows it: the local time of the user's system.
struct LocalDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool sameDay(const LocalDate& other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
};

// What the fields of a name format stand for, for one file.
struct FormatValues {
    std::string_view prefix;
    std::string_view number;
    // The old name without its extension.
    std::string_view name;
    // Nothing for a file whose date cannot be read: its date fields write nothing.
    const std::optional<LocalDate>* date = nullptr;
};

// The text from which each new name is made, before the extension it keeps. Fields between
// braces: {prefix}, {n}, {name}, {date} and {date:FORMAT}; "{{" and "}}" are literal braces, and
// everything else is literal text, a lone "}" too. A date's FORMAT writes yyyy, yy, MM, M, dd, d,
// HH, H, mm, m, ss and s as their date and time parts, everything else as it stands; {date} is
// {date:yyyy-MM-dd}.
class NameFormat {
public:
    // The designed names: the prefix, then the number.
    static constexpr const char* Default = "{prefix}{n}";

    // Throws EConvertError naming an unknown field or an unclosed brace and its place, counted in
    // characters from 1.
    explicit NameFormat(std::string_view text = Default);

    bool usesPrefix() const { return usesPrefix_; }
    bool usesNumber() const { return usesNumber_; }
    bool usesDate() const { return usesDate_; }
    bool usesName() const { return usesName_; }
    // Whether two files with different numbers always get different names: exactly one {n}, and
    // besides it nothing that differs from file to file.
    bool numberTellsApart() const { return numberTellsApart_; }
    bool isDefault() const { return isDefault_; }

    // Appends the formatted text to out.
    void appendTo(std::string& out, const FormatValues& values) const;

private:
    enum class Kind { Literal, Prefix, Number, Name, Date };
    struct Piece {
        Kind kind;
        // A literal's text, or a date's format.
        std::string text;
    };

    std::vector<Piece> pieces_;
    bool usesPrefix_ = false;
    bool usesNumber_ = false;
    bool usesDate_ = false;
    bool usesName_ = false;
    bool numberTellsApart_ = false;
    bool isDefault_ = false;
};

// The date written with a date format as {date:FORMAT} writes it.
void AppendDateText(std::string& out, std::string_view format, const LocalDate& date);
