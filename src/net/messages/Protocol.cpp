/*
 * Walks a message's field list to turn it into wire bytes or to fill it from them, so no message
 * needs encoding code of its own. Write and Read both get numbers and addresses from Describe;
 * Writer then appends to its Bytes, with a further Writer for each inner record, while Reader
 * moves a CodedInputStream along a view of the input. Fields with unlisted numbers are kept as raw
 * bytes on reading and put back after the known ones on writing. Malformed input and unnamed enum
 * values end in a ProtocolError.
 */
#include "net/messages/Protocol.h"

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <climits>

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "net/messages/Common.h"

namespace tuvo::CmdSerializer {
namespace {

using engine::Field;
using engine::FieldKind;
using engine::FieldType;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using FieldList = std::vector<Field>;

// The low three bits of a key. 6 and 7 have no name here but can arrive through the cast in
// ReadKey; ReadInt and ReadDelimited refuse them.
enum class Wire { Varint = 0, Fixed64 = 1, Delimited = 2, GroupStart = 3, GroupEnd = 4, Fixed32 = 5 };

struct Key {
    int Number;
    Wire Type;
};

// The outermost message is at depth 0, so 65 levels pass and the next one throws.
constexpr int MaxDepth = 64;
// A varint carries 7 bits a byte, so 64 bits need up to 10.
constexpr int MaxVarintSize = 10;
// ReadKey refuses number 0, so no end key can match this and a stray one outside a group throws.
constexpr int NoGroup = 0;
constexpr int BareValueNumber = 1;

void Require(bool condition, const char* problem) {
    if (!condition) throw ProtocolError(problem);
}

// The list points into `value`, which must stay in place while the list is used. A lone PetOpType
// P_PASTURE becomes the bytes 8, 2.
FieldList Describe(const FieldType& type, void* value) {
    if (type.Kind != FieldKind::Record) return {{"value", value, &type, true, BareValueNumber}};
    engine::Fields fields;
    type.Describe(value, fields);
    return fields.All();
}

// Matches by type, not number. Null for a bare value or the empty list from Skip, where unknown
// fields are dropped.
std::string* FindUnknownBytes(const FieldList& fields) {
    for (const Field& field : fields) {
        if (*field.Type->Info == typeid(Cmd::UnknownFields))
            return &static_cast<Cmd::UnknownFields*>(field.Address)->Bytes;
    }
    return nullptr;
}

// A value without a name prints as its number.
void RequireDeclared(const FieldType& type, const void* value) {
    const std::string name = type.Print(value);
    if (engine::ParseInt(name)) throw ProtocolError(engine::TypeName(*type.Info) + " has no value " + name);
}

bool IsNumber(const FieldType& type) {
    return type.Kind == FieldKind::Int || type.Kind == FieldKind::Bool || type.Kind == FieldKind::Enum;
}

class Writer {
public:
    std::string Bytes;

    void Message(const FieldType& type, void* message) {
        const FieldList fields = Describe(type, message);
        for (const Field& field : fields) {
            if (field.Number > 0) Value(field.Number, *field.Type, field.Address, field.Required);
        }
        if (const std::string* unknown = FindUnknownBytes(fields)) Bytes += *unknown;
    }

    // `evenIfDefault` matters only for booleans, ints and text; enums and records are written
    // whatever they hold.
    void Value(int number, const FieldType& type, void* value, bool evenIfDefault) {
        switch (type.Kind) {
            case FieldKind::Bool: return Number(number, *static_cast<bool*>(value), evenIfDefault);
            case FieldKind::Int: return Number(number, *static_cast<int*>(value), evenIfDefault);
            case FieldKind::Enum: RequireDeclared(type, value); return Number(number, type.GetNumber(value), true);
            case FieldKind::Text: return Delimited(number, *static_cast<std::string*>(value), evenIfDefault);
            case FieldKind::Record: {
                Writer nested;
                nested.Message(type, value);
                return Delimited(number, nested.Bytes, true);
            }
            case FieldKind::List:
            case FieldKind::Nullable:
                // An empty list or optional writes nothing, even for a required field. Passing
                // true keeps zeros, so {0, 5} gives two entries.
                for (size_t i = 0; i < type.Size(value); ++i) Value(number, type.Element(), type.At(value, i), true);
                return;
            default: throw ProtocolError(engine::TypeName(*type.Info) + " has no wire form");
        }
    }

private:
    void Varint(uint64_t value) {
        uint8_t buffer[MaxVarintSize];
        Bytes.append(buffer, CodedOutputStream::WriteVarint64ToArray(value, buffer));
    }

    // Field 2 as text gives 2 << 3 | 2 = 18.
    void Header(int number, Wire wire) { Varint(static_cast<uint64_t>(number) << 3 | static_cast<uint64_t>(wire)); }

    // A negative int is widened with its sign, so -1 takes ten varint bytes; ReadInt cuts it back
    // to 32 bits and gets -1 again.
    void Number(int number, int64_t value, bool evenIfDefault) {
        if (value == 0 && !evenIfDefault) return;
        Header(number, Wire::Varint);
        Varint(static_cast<uint64_t>(value));
    }

    void Delimited(int number, const std::string& bytes, bool evenIfDefault) {
        if (bytes.empty() && !evenIfDefault) return;
        Header(number, Wire::Delimited);
        Varint(bytes.size());
        Bytes += bytes;
    }
};

// Reads one stretch of bytes: a whole body, a nested message or a packed run.
class Reader {
public:
    // Keeps only a view, so the bytes must outlive the Reader. The cast to int relies on the size
    // check in Read.
    explicit Reader(std::string_view bytes)
        : m_bytes(bytes), m_input(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size())) {}

    // Reads to the end of the bytes, or to the key that closes `group`.
    void Message(const FieldList& fields, int depth, int group = NoGroup) {
        Require(depth <= MaxDepth, "the message is nested too deeply");
        while (!AtEnd()) {
            // Taken before the key, so that an unknown field is kept with its key and can be
            // written back as it came.
            const size_t start = Position();
            const Key key = ReadKey();
            if (key.Type == Wire::GroupEnd) return Require(key.Number == group, "a group ends that is not open");

            // A number that comes twice is read twice: a plain value is overwritten, a list grows.
            const auto known = std::ranges::find(fields, key.Number, &Field::Number);
            if (known != fields.end()) {
                Value(key, *known->Type, known->Address, depth);
                continue;
            }
            Skip(key, depth);
            if (std::string* unknown = FindUnknownBytes(fields)) *unknown += m_bytes.substr(start, Position() - start);
        }
        Require(group == NoGroup, "a group is never closed");
    }

private:
    size_t Position() const { return m_input.CurrentPosition(); }
    bool AtEnd() const { return Position() == m_bytes.size(); }

    void Value(Key key, const FieldType& type, void* value, int depth) {
        switch (type.Kind) {
            case FieldKind::Bool: {
                // A number wider than 32 bits is no boolean either, though its lowest bits may read 0 or 1.
                const uint64_t number =
                    key.Type == Wire::Varint ? ReadVarint() : static_cast<uint32_t>(ReadInt(key.Type));
                Require(number == 0 || number == 1, "Unexpected boolean value");
                *static_cast<bool*>(value) = number == 1;
                return;
            }
            case FieldKind::Int: *static_cast<int*>(value) = ReadInt(key.Type); return;
            // Stored before it is checked, because the check prints the stored value; on a throw
            // the refused number stays in the message.
            case FieldKind::Enum: type.SetNumber(value, ReadInt(key.Type)); return RequireDeclared(type, value);
            case FieldKind::Text:
                *static_cast<std::string*>(value) = engine::EncodeUtf8(engine::DecodeUtf8(ReadDelimited(key.Type)));
                return;
            case FieldKind::Record:
                // A group has no length, so this same Reader goes on to the matching end key. The
                // delimited form gets a Reader bounded by the record's length.
                if (key.Type == Wire::GroupStart) return Message(Describe(type, value), depth + 1, key.Number);
                return Reader(ReadDelimited(key.Type)).Message(Describe(type, value), depth + 1);
            case FieldKind::Nullable:
                type.Resize(value, 1);
                return Value(key, type.Element(), type.At(value, 0), depth);
            case FieldKind::List: return Items(key, type, value, depth);
            default: throw ProtocolError(engine::TypeName(*type.Info) + " has no wire form");
        }
    }

    // Adds one item, or a whole packed run: for FollowFriends.id the bytes 18, 2, 5, 7 append 5
    // and 7. The inner calls pass Varint, which avoids the packed branch.
    void Items(Key key, const FieldType& type, void* list, int depth) {
        if (key.Type == Wire::Delimited && IsNumber(type.Element())) {
            Reader packed(ReadDelimited(key.Type));
            while (!packed.AtEnd()) packed.Items({key.Number, Wire::Varint}, type, list, depth);
            return;
        }
        // The item is described only after the list has grown, as growing may move the items.
        const size_t index = type.Size(list);
        type.Resize(list, index + 1);
        Value(key, type.Element(), type.At(list, index), depth);
    }

    void Skip(Key key, int depth) {
        switch (key.Type) {
            case Wire::Varint: ReadVarint(); return;
            case Wire::Fixed64: return Require(m_input.Skip(8), "a number is cut short");
            case Wire::Fixed32: return Require(m_input.Skip(4), "a number is cut short");
            // With no fields listed, everything inside is skipped in turn, while nesting and depth
            // are still checked.
            case Wire::GroupStart: return Message({}, depth + 1, key.Number);
            default: ReadDelimited(key.Type);
        }
    }

    uint64_t ReadVarint() {
        uint64_t value = 0;
        Require(m_input.ReadVarint64(&value), "a number is malformed or cut short");
        return value;
    }

    Key ReadKey() {
        const uint64_t key = ReadVarint();
        // The upper bound keeps the number below 2^29, so the cast to int cannot change it.
        Require(key >> 3 != 0 && key <= UINT32_MAX, "a field has no valid number");
        return {static_cast<int>(key >> 3), static_cast<Wire>(key & 7)};
    }

    int ReadInt(Wire wire) {
        if (wire == Wire::Varint) return static_cast<int>(ReadVarint());
        if (wire == Wire::Fixed32) {
            uint32_t value = 0;
            Require(m_input.ReadLittleEndian32(&value), "a number is cut short");
            return static_cast<int>(value);
        }
        Require(wire == Wire::Fixed64, "a field has the wrong wire type");
        uint64_t value = 0;
        Require(m_input.ReadLittleEndian64(&value), "a number is cut short");
        // Refuses 4294967295, which would turn into -1, but accepts a true 64-bit -1.
        Require(static_cast<int64_t>(value) == static_cast<int>(value), "a number does not fit 32 bits");
        return static_cast<int>(value);
    }

    std::string_view ReadDelimited(Wire wire) {
        Require(wire == Wire::Delimited, "a field has the wrong wire type");
        const uint64_t size = ReadVarint();
        // The length is read first, so this compares it with what is left after it. The Skip below
        // therefore cannot run past the end.
        Require(size <= m_bytes.size() - Position(), "a field is longer than its message");
        const std::string_view bytes = m_bytes.substr(Position(), size);
        m_input.Skip(static_cast<int>(size));
        return bytes;
    }

    std::string_view m_bytes;
    CodedInputStream m_input;
};

}  // namespace

std::string Write(const FieldType& type, const void* message) {
    Writer writer;
    // A description hands out writable addresses, but writing only reads them.
    writer.Message(type, const_cast<void*>(message));
    // A member of a local is not moved on return by itself; without std::move the bytes would be
    // copied.
    return std::move(writer.Bytes);
}

// Nothing is rolled back: a throw leaves what was read so far in the message. Required fields
// missing from the bytes are not reported.
void Read(const FieldType& type, void* message, std::string_view bytes) {
    Require(bytes.size() <= INT_MAX, "the message is too long");
    Reader(bytes).Message(Describe(type, message), 0);
}

}  // namespace tuvo::CmdSerializer
