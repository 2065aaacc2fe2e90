/*
 * Turns the records of a batch's journal into text and reads such text back. On the way out, each
 * record function yields one or more finished lines, so a caller can write them piece by piece,
 * and EncodeJournal joins the same functions for a journal held in memory. On the way in,
 * DecodeJournal checks the first line and hands each later one to ReadRecord, which splits it with
 * Fields, decodes the fields and stores them in the BatchJournal. What that journal already holds
 * decides which records may still come, and one refused record refuses the whole text.
 */
#include "engine/BatchJournal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::string_view kMagic = "numerant-journal 1";
constexpr std::string_view kMagicRecordingSecondPhase = "numerant-journal 2";
// Its 13 bytes only size a reservation in DecodeJournal; a shorter record is not refused for its
// length.
constexpr std::string_view kShortestMove = "move 0 0 a b\n";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Takes an unsigned char because a plain char may be signed: the byte 0xC3 would then be negative
// and compare wrongly.
bool IsPlainByte(unsigned char byte)
{
    return byte > ' ' && byte < 0x7F && byte != '%';
}

// Copies runs of plain bytes whole: names are mostly plain, and this runs for every name of a
// batch before its first move.
void AppendEncoded(std::string& text, std::string_view bytes)
{
    // Start of the plain bytes not yet copied. For "a b%" the loop writes "a%20b%25": each escape
    // first copies the run before it, then starts the next run behind the escaped byte.
    std::size_t run = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsPlainByte(byte)) {
            continue;
        }
        text.append(bytes.data() + run, i - run);
        const char escape[3] = {'%', kHexDigits[byte >> 4U], kHexDigits[byte & 0xFU]};
        text.append(escape, 3);
        run = i + 1;
    }
    // The run after the last escape: the whole input when nothing was escaped, nothing when the
    // last byte was.
    text.append(bytes.data() + run, bytes.size() - run);
}

void AppendNumber(std::string& text, std::uint64_t number)
{
    // The largest 64-bit number has 20 digits, so to_chars cannot run out of room and its error is
    // not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

// Lower-case digits give -1 like any other character, so Decoded refuses "%2f" although it takes
// "%2F".
int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The reverse of AppendEncoded. An empty field gives an empty string, not a failure; a raw space,
// control byte or byte from 0x7F up is refused, since the writer would have escaped it.
std::optional<std::string> Decoded(std::string_view field)
{
    // Most names are plain bytes alone, copied whole.
    const auto plain = std::find_if_not(field.begin(), field.end(), [](char c) {
        return IsPlainByte(static_cast<unsigned char>(c));
    });
    std::string bytes(field.begin(), plain);
    if (plain == field.end()) {
        return bytes;
    }
    bytes.reserve(field.size());
    for (auto i = static_cast<std::size_t>(plain - field.begin()); i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (IsPlainByte(byte)) {
            bytes += field[i];
            continue;
        }
        // The length left counts the '%' itself: "%4" at the end of a field leaves 2 and is
        // refused, "%41" leaves 3 and gives 'A'.
        if (byte != '%' || field.size() - i < 3) {
            return std::nullopt;
        }
        const int high = HexValue(field[i + 1]);
        const int low = HexValue(field[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step skips the '%'.
        i += 2;
    }
    return bytes;
}

// The number must fill the field: "12x", an empty field, a leading '+' and a value too large for
// Number are all refused. A '-' is taken only where Number is signed, as for the error code.
template <typename Number> std::optional<Number> DecodedNumber(std::string_view field)
{
    Number number{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return number;
}

// The fields of one record, split at every single space; kept in place, since a journal has a
// record for every file of its batch. No record has more than kMost fields: a line with more
// counts kMost + 1, which no kind of record takes, and its fields past kMost are not kept.
class Fields {
public:
    // "move 1 2 a b" gives 5 fields. Two spaces in a row give an empty field between them, and an
    // empty line gives one empty field, so fields[0] can be read for every line.
    explicit Fields(std::string_view line)
    {
        for (std::size_t start = 0;; ++count_) {
            const std::size_t space = line.find(' ', start);
            if (count_ < kMost) {
                // In the last field space is npos, and substr cuts the oversized length at the end
                // of the line.
                fields_[count_] = line.substr(start, space - start);
            }
            // With nine fields or more, the ninth is reached with count_ at 8; the step below
            // makes it 9 and the rest of the line is not searched.
            if (space == std::string_view::npos || count_ == kMost) {
                ++count_;
                return;
            }
            start = space + 1;
        }
    }

    std::size_t size() const noexcept { return count_; }
    // The views point into the line given to the constructor, whose text must outlive them. An
    // index from size() up to 7 gives an empty view, and only one past the array throws, so check
    // size() first.
    std::string_view operator[](std::size_t i) const { return fields_.at(i); }

private:
    static constexpr std::size_t kMost = 8;

    std::array<std::string_view, kMost> fields_;
    std::size_t count_ = 0;
};

std::optional<FileIdentity> DecodedIdentity(std::string_view device, std::string_view inode)
{
    const auto deviceNumber = DecodedNumber<std::uint64_t>(device);
    const auto inodeNumber = DecodedNumber<std::uint64_t>(inode);
    if (!deviceNumber || !inodeNumber) {
        return std::nullopt;
    }
    return FileIdentity{*deviceNumber, *inodeNumber};
}

// Reads one record after the header into journal; false when it is none that may come here.
bool ReadRecord(BatchJournal& journal, std::string_view line, bool first)
{
    const Fields fields(line);
    const std::string_view kind = fields[0];
    // The directory record must come straight after the first line, and the later branches never
    // accept another.
    if (first) {
        if (kind != "directory" || fields.size() != 4) {
            return false;
        }
        const auto identity = DecodedIdentity(fields[1], fields[2]);
        auto path = Decoded(fields[3]);
        if (!identity || !path) {
            return false;
        }
        journal.directory = *identity;
        journal.directoryPath = std::move(*path);
        return true;
    }
    // Tested before the end check below, because this record may follow an end record or stand in
    // a journal without one. A second one falls through and is refused there.
    if (kind == "undone" && fields.size() == 1 && !journal.undone) {
        journal.undone = true;
        return true;
    }
    if (journal.undone || journal.end != BatchJournal::End::Unfinished) {
        return false;
    }
    // Once this is read, the branch below takes no further move or settle record, so the whole
    // plan has to precede it.
    if (kind == "second-phase" && fields.size() == 1 && journal.recordsSecondPhase &&
        !journal.secondPhase) {
        journal.secondPhase = true;
        return true;
    }
    if ((kind == "move" || kind == "settle") && fields.size() == 5 && !journal.secondPhase) {
        const auto identity = DecodedIdentity(fields[1], fields[2]);
        auto oldName = Decoded(fields[3]);
        auto newName = Decoded(fields[4]);
        if (!identity || !oldName || !newName) {
            return false;
        }
        journal.moves.push_back(
            {std::move(*oldName), std::move(*newName), *identity, kind == "settle"});
        return true;
    }
    if (kind == "end" && fields.size() == 2 && fields[1] == "done") {
        journal.end = BatchJournal::End::Done;
        return true;
    }
    // The index names a planned move, so it must be below their number: with 3 moves, 0 to 2. It
    // is checked against the moves read so far, which are all of them, as none may follow an end.
    if (kind == "end" && fields.size() == 4 && fields[1] == "stopped") {
        const auto index = DecodedNumber<std::size_t>(fields[2]);
        const auto code = DecodedNumber<int>(fields[3]);
        if (!index || !code || *index >= journal.moves.size()) {
            return false;
        }
        journal.end = BatchJournal::End::Stopped;
        journal.stoppedAt = *index;
        journal.errorCode = *code;
        return true;
    }
    // A count, not an index, so it may equal the number of moves.
    if (kind == "end" && fields.size() == 3 && fields[1] == "cancelled") {
        const auto count = DecodedNumber<std::size_t>(fields[2]);
        if (!count || *count > journal.moves.size()) {
            return false;
        }
        journal.end = BatchJournal::End::Cancelled;
        journal.stoppedAt = *count;
        return true;
    }
    return false;
}

// "<device> <inode> ", the fields that every identity takes.
void AppendIdentity(std::string& text, FileIdentity identity)
{
    AppendNumber(text, identity.device);
    text += ' ';
    AppendNumber(text, identity.inode);
    text += ' ';
}

} // namespace

// For the path "/a b" and the identity 1, 2 this gives "numerant-journal 1\ndirectory 1 2
// /a%20b\n".
std::string JournalHeader(std::string_view directoryPath, FileIdentity directory,
                          bool recordsSecondPhase)
{
    std::string text(recordsSecondPhase ? kMagicRecordingSecondPhase : kMagic);
    text += "\ndirectory ";
    AppendIdentity(text, directory);
    AppendEncoded(text, directoryPath);
    text += '\n';
    return text;
}

namespace {

// kind must bring its own trailing space; AppendIdentity ends with one too, so none is added
// between them.
void AppendMoveFields(std::string& text, std::string_view kind, std::string_view oldName,
                      std::string_view newName, FileIdentity file)
{
    text += kind;
    AppendIdentity(text, file);
    AppendEncoded(text, oldName);
    text += ' ';
    AppendEncoded(text, newName);
    text += '\n';
}

} // namespace

void AppendMoveRecord(std::string& text, std::string_view oldName, std::string_view newName,
                      FileIdentity file)
{
    AppendMoveFields(text, "move ", oldName, newName, file);
}

void AppendSettleRecord(std::string& text, std::string_view temporaryName, std::string_view newName,
                        FileIdentity file)
{
    AppendMoveFields(text, "settle ", temporaryName, newName, file);
}

std::string SecondPhaseRecord()
{
    return "second-phase\n";
}

std::string DoneRecord()
{
    return "end done\n";
}

// StoppedRecord(3, 13) gives "end stopped 3 13\n". An index that is not below the number of moves
// written before it makes the whole journal unreadable for DecodeJournal.
std::string StoppedRecord(std::size_t index, int code)
{
    return "end stopped " + std::to_string(index) + ' ' + std::to_string(code) + '\n';
}

std::string CancelledRecord(std::size_t count)
{
    return "end cancelled " + std::to_string(count) + '\n';
}

std::string UndoneRecord()
{
    return "undone\n";
}

// The order of the steps is the one ReadRecord demands. A journal with secondPhase set but not
// recordsSecondPhase gives text that DecodeJournal refuses, and errorCode is written for a stopped
// batch alone.
std::string EncodeJournal(const BatchJournal& journal)
{
    std::string text =
        JournalHeader(journal.directoryPath, journal.directory, journal.recordsSecondPhase);
    for (const JournalMove& move : journal.moves) {
        if (move.fromTemporary) {
            AppendSettleRecord(text, move.oldName, move.newName, move.file);
        } else {
            AppendMoveRecord(text, move.oldName, move.newName, move.file);
        }
    }
    if (journal.secondPhase) {
        text += SecondPhaseRecord();
    }
    if (journal.end == BatchJournal::End::Done) {
        text += DoneRecord();
    } else if (journal.end == BatchJournal::End::Stopped) {
        text += StoppedRecord(journal.stoppedAt, journal.errorCode);
    } else if (journal.end == BatchJournal::End::Cancelled) {
        text += CancelledRecord(journal.stoppedAt);
    }
    if (journal.undone) {
        text += UndoneRecord();
    }
    return text;
}

std::optional<BatchJournal> DecodeJournal(std::string_view text)
{
    // Only whole lines count: a torn last line is dropped.
    text = text.substr(0, text.rfind('\n') + 1);
    BatchJournal journal;
    // A record for each move, but for the header and an end or two; a file of empty lines does
    // not make room for more moves than its bytes could hold.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // The smaller bound wins: 1300 bytes of bare line breaks reserve room for 100 moves, not 1300.
    journal.moves.reserve(std::min(lines, text.size() / kShortestMove.size()));
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        // Always found, as the text now ends with a line break or is empty, in which case the loop
        // does not run.
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (lineNumber == 0) {
            journal.recordsSecondPhase = line == kMagicRecordingSecondPhase;
            if (line != kMagic && !journal.recordsSecondPhase) {
                return std::nullopt;
            }
        } else if (!ReadRecord(journal, line, lineNumber == 1)) {
            return std::nullopt;
        }
    }
    // Both header lines are needed; a journal with no moves after them is accepted.
    if (lineNumber < 2) {
        return std::nullopt;
    }
    return journal;
}

std::optional<FileIdentity> JournalDirectory(std::string_view text)
{
    const std::size_t magicEnd = text.find('\n');
    const std::size_t headerEnd =
        magicEnd == std::string_view::npos ? magicEnd : text.find('\n', magicEnd + 1);
    // Covers a missing first or second line break alike, since the first one's npos is passed on.
    if (headerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // The second line break goes along, or DecodeJournal would drop the directory line as torn.
    const std::optional<BatchJournal> header = DecodeJournal(text.substr(0, headerEnd + 1));
    if (!header) {
        return std::nullopt;
    }
    return header->directory;
}
