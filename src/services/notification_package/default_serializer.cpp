/*
 * Saves the pending notifications to a binary file and reads them back. Serialize builds all the
 * bytes in memory through Writer and replaces the file in one go; Deserialize pulls them through
 * Reader into notifications that the platform creates. Fields carry no names or tags, so the two
 * methods must handle the same fields in the same order and with the same types. An optional
 * number or time is a flag byte, followed by the value only if the flag is set.
 */
#include "services/notification_package/default_serializer.h"

#include <algorithm>
#include <fstream>

#include "engine/io/file.h"
#include "services/notification_package/notification_logs.h"

namespace paxhaven {

namespace {

// Appends values to a string that the caller owns and that must outlive the writer.
class Writer {
public:
    explicit Writer(std::string& bytes) : _bytes(bytes) {}

    void Byte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { Little(static_cast<std::uint64_t>(value), 8); }
    // The length in bytes comes first, seven bits at a time from the lowest, with the high bit set
    // while more follow. A length of 300 is written as AC 02: 300 & 0x7F is 2C, plus 80 for
    // "more", and 300 >> 7 is 2. An empty text is the single byte 00.
    void Text(const std::string& text) {
        for (std::uint64_t length = text.size();; length >>= 7) {
            if (length < 0x80) {
                Byte(static_cast<std::uint8_t>(length));
                break;
            }
            Byte(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
        }
        _bytes.append(text);
    }

private:
    // Puts the lowest byte first whatever the machine's own order, so 258 as an Int32 becomes 02
    // 01 00 00.
    void Little(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::string& _bytes;
};

// The counterpart of Writer. A file that ends early raises IoError instead of giving made-up
// values.
class Reader {
public:
    Reader(std::ifstream& stream, const std::filesystem::path& file)
        : _stream(stream), _file(file), _size(std::filesystem::file_size(file)) {}

    /// A damaged file may claim more than it holds: nothing larger than what is left is made.
    void RequireLeft(std::uint64_t bytes) const {
        // tellg gives -1 on a failed stream, which would become a huge number when made unsigned.
        // The min below likewise keeps the subtraction from wrapping under zero.
        const auto position = static_cast<std::uint64_t>(std::max<std::streamoff>(_stream.tellg(), 0));
        if (bytes > _size - std::min(position, _size)) throw IoError(_file.string() + " ends too soon");
    }

    std::uint8_t Byte() {
        // Kept as an int until the test, because a byte of FF would otherwise be mistaken for the
        // end of the file.
        const int value = _stream.get();
        if (value == std::char_traits<char>::eof()) throw IoError(_file.string() + " ends too soon");
        return static_cast<std::uint8_t>(value);
    }
    bool Bool() { return Byte() != 0; }
    std::int32_t Int32() { return static_cast<std::int32_t>(Little(4)); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Little(8)); }
    std::string Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0 to 35 allow six parts, or 42 bits, which fit the 64-bit length. A seventh
            // part is refused, so damaged bytes cannot push the shift past the width of the type.
            if (shift > 35) throw IoError(_file.string() + " holds a text that is too long");
            const std::uint8_t part = Byte();
            length |= std::uint64_t(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        // Has to come before the string is made, since the length is still only a claim of the
        // file.
        RequireLeft(length);
        std::string text(length, '\0');
        _stream.read(text.data(), static_cast<std::streamsize>(length));
        if (static_cast<std::uint64_t>(_stream.gcount()) != length) throw IoError(_file.string() + " ends too soon");
        return text;
    }

private:
    std::uint64_t Little(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= std::uint64_t(Byte()) << (8 * i);
        return value;
    }

    std::ifstream& _stream;
    // Held by reference, so the path must outlive the reader; Deserialize passes its own
    // _filename.
    const std::filesystem::path& _file;
    // Measured once, when the reader is made; the file is expected not to change during the read.
    std::uint64_t _size;
};

/// The fewest bytes that an entry takes: its flags and the lengths of its empty texts.
constexpr std::uint64_t kSmallestEntry = 17;

}  // namespace

void DefaultSerializer::Serialize(const std::vector<Ptr<PendingNotification>>& notifications) {
    // The file is replaced whole: a game killed while it goes away leaves the list that it wrote the time before.
    std::string bytes;
    Writer write(bytes);
    write.Byte(Version);
    // The count goes ahead of the entries, and Deserialize relies on it to know when to stop.
    write.Int32(static_cast<std::int32_t>(notifications.size()));
    for (const Ptr<PendingNotification>& pending : notifications) {
        // Each pending entry must hold a notification, as it is dereferenced without a test.
        const IMobileNotification& notification = *pending->Notification;
        write.Bool(notification.Id().has_value());
        if (notification.Id()) write.Int32(*notification.Id());
        write.Text(notification.Title());
        write.Text(notification.Body());
        // A missing subtitle and an empty one are written alike, so after loading the subtitle is
        // set to an empty text in both cases.
        write.Text(notification.Subtitle().value_or(""));
        write.Text(notification.Channel());
        write.Text(notification.Group());
        write.Bool(notification.BadgeNumber().has_value());
        if (notification.BadgeNumber()) write.Int32(*notification.BadgeNumber());
        write.Bool(notification.DeliveryTime().has_value());
        // Only the ticks are stored, not the kind of time; Deserialize takes them as local time.
        if (notification.DeliveryTime()) write.Int64(notification.DeliveryTime()->Ticks());
        write.Text(notification.SmallIcon());
        write.Text(notification.LargeIcon());
        write.Bool(notification.ShouldAutoCancel());
        // No payload is written as an empty text, which keeps the field in its place for the
        // reader.
        write.Text(notification.PayloadData() ? PayloadUtils::Serialize(*notification.PayloadData()) : "");
        write.Bool(notification.BigTextStyle());
        write.Text(notification.BigPicture());
        write.Bool(notification.ShowTimestamp());
        write.Bool(notification.UsesStopwatch());
        write.Bool(notification.CustomTimestamp().has_value());
        if (notification.CustomTimestamp()) write.Int64(notification.CustomTimestamp()->Ticks());
    }
    WriteFileAtomically(_filename, bytes);
}

std::optional<std::vector<Ptr<IMobileNotification>>> DefaultSerializer::Deserialize(
    IMobileNotificationsPlatform& platform) {
    // With an error code the test does not throw: a path that cannot be examined counts as absent.
    std::error_code missing;
    // Nothing means that there is no file, whereas a saved list without entries comes back as an
    // empty vector.
    if (!std::filesystem::exists(_filename, missing)) return std::nullopt;
    std::ifstream stream(_filename, std::ios::binary);
    if (!stream) throw IoError("Cannot read " + _filename.string());
    Reader read(stream, _filename);
    // The value is not used, but the byte must be consumed or the count would be read one byte too
    // early.
    read.Byte();  // Every version so far has this layout.
    const std::int32_t count = read.Int32();
    // Tested before the cast below, which would turn a negative count into an enormous one.
    if (count < 0) throw IoError(_filename.string() + " counts fewer than no notifications");
    // Turns away an impossible count before the loop starts: 1000 entries need at least 17000 more
    // bytes. Entries may be longer, so each later read still checks for the end itself.
    read.RequireLeft(static_cast<std::uint64_t>(count) * kSmallestEntry);
    std::vector<Ptr<IMobileNotification>> notifications;
    for (std::int32_t i = 0; i < count; ++i) {
        const Ptr<IMobileNotification> notification = platform.CreateNotification();
        // The number is in the file only when the flag is true; reading it regardless would shift
        // every field after it.
        if (read.Bool()) notification->SetId(read.Int32());
        notification->SetTitle(read.Text());
        notification->SetBody(read.Text());
        notification->SetSubtitle(read.Text());
        notification->SetChannel(read.Text());
        notification->SetGroup(read.Text());
        if (read.Bool()) notification->SetBadgeNumber(read.Int32());
        if (read.Bool()) notification->SetDeliveryTime(DateTime::FromTicks(read.Int64(), DateTimeKind::Local));
        notification->SetSmallIcon(read.Text());
        notification->SetLargeIcon(read.Text());
        notification->SetShouldAutoCancel(read.Bool());
        const std::string payload = read.Text();
        // A payload that cannot be parsed costs only the payload. Its text has already been read
        // in full, so the stream stands at the next field and the entry goes on. An IoError from
        // the reads outside this block is not caught, and then the whole list is given up, with
        // the entries already read.
        try {
            notification->SetPayloadData(PayloadUtils::TryParse(payload));
        } catch (const std::exception& error) {
            orvane::Logs::Scheduler.Error().Write(
                "Cannot deserialize payload data from notification title={} id={}. \nThe payload json is {}. \nThe "
                "exception is {}",
                notification->Title(), notification->Id() ? std::to_string(*notification->Id()) : std::string(),
                payload, error.what());
        }
        notification->SetBigTextStyle(read.Bool());
        notification->SetBigPicture(read.Text());
        notification->SetShowTimestamp(read.Bool());
        notification->SetUsesStopwatch(read.Bool());
        if (read.Bool()) notification->SetCustomTimestamp(DateTime::FromTicks(read.Int64(), DateTimeKind::Local));
        // Added only once all its fields are read, so the list holds no half-filled notification.
        notifications.push_back(notification);
    }
    return notifications;
}

}  // namespace paxhaven
