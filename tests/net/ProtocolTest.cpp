/*
 * Checks the protobuf serializer against protoc itself and against bytes written out by hand. One
 * list of message types drives both the comparison with protoc and the mutation test: each type
 * yields a description and a blank object, Fill puts values into the object through the
 * description, and CmdSerializer writes and reads it without knowing the static type. The
 * remaining tests use the typed ProtoBufSerialize and ProtoBufDeserialize on short byte strings,
 * to fix which defaults are written, which encodings are accepted and which end in a
 * ProtocolError.
 */
#include "net/messages/Protocol.h"

#include <gmock/gmock.h>

#include <random>

#include "driver/TemporaryFolder.h"
#include "engine/core/Build.h"
#include "engine/core/Files.h"
#include "framework/Prelude.h"
#include "net/messages/Account.h"
#include "net/messages/Mail.h"
#include "net/messages/MiniGames.h"
#include "net/messages/OnlineFarm.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "net/messages/Travel.h"

namespace tuvo {
namespace {

using Protocol::ProtoBufDeserialize;
using Protocol::ProtoBufSerialize;

using AllMessages =
    std::tuple<Cmd::Default_out, Cmd::ExchangeItem, Cmd::FriendInfo, Cmd::RankInfo, Cmd::RankUserInfo, Cmd::InitData,
               Cmd::SetUserBak, Cmd::UserInfo, Cmd::ReturnUserBak, Cmd::ReturnShareBak, Cmd::SetSignin, Cmd::SigninInfo,
               Cmd::ReturnSignin, Cmd::ExchangeSend, Cmd::ResultExchange, Cmd::ChannelSend, Cmd::ResultChannel,
               Cmd::SubmitAddressInfo, Cmd::UserInfoExtra, Cmd::DLLog, Cmd::DLRecordRet, Cmd::GetFriendList,
               Cmd::ReturnFriendList, Cmd::FollowFriend, Cmd::FollowFriends, Cmd::UnfollowFriend, Cmd::SearchFriend,
               Cmd::ReturnFriendInfo, Cmd::GetFansList, Cmd::ReturnFansList, Cmd::RequestFriendMsg, Cmd::FriendMsgInfo,
               Cmd::FriendMessage, Cmd::GetVisitUserInfo, Cmd::ReturnVisitUserInfo, Cmd::VisitUserInfo,
               Cmd::ReturnOtherInfo, Cmd::GiveGift, Cmd::ReturnGiveGift, Cmd::GetEmail, Cmd::ReturnEmailList,
               Cmd::EmailInfo, Cmd::Bonus, Cmd::GetNews, Cmd::ReturnNewsList, Cmd::NewsInfo, Cmd::NewsReward,
               Cmd::GetRankMainInfo, Cmd::ReturnRankMainInfo, Cmd::RankMainInfo, Cmd::GetRankMiniGameInfo,
               Cmd::ReturnRankMiniGameInfo, Cmd::RankMiniGameInfo, Cmd::UploadPetInfo, Cmd::PetInfo, Cmd::PetLandInfo,
               Cmd::PetBuildInfo, Cmd::ReturnPetInfo, Cmd::PetOpList, Cmd::PetOpInfo, Cmd::FarmInfo, Cmd::LandInfo,
               Cmd::CropInfo, Cmd::FarmServiceTime, Cmd::VisitFarmInfo, Cmd::ReturnFarmInfo, Cmd::FarmUserInfo,
               Cmd::FarmOpInfoList, Cmd::FarmOpInfo, Cmd::NormalBoolRet, Cmd::FarmMessageReqInfo, Cmd::FarmMessageInfo,
               Cmd::FarmMsgItemInfo, Cmd::UploadGameResult, Cmd::StartGameChallenge, Cmd::InitDeliveryData,
               Cmd::ReturnDeliveryData, Cmd::PhotoInfo, Cmd::Travel, Cmd::TakePhoto, Cmd::AddEnergy,
               Cmd::ReturnAddEnergy, Cmd::DeliveryReward>;

// A message type with its static type erased: the description that the serializer walks, and a
// factory for the object it walks over. The two must belong to the same message, since nothing
// checks the void pointer against the description.
struct Sample {
    const FieldType& Type;
    std::shared_ptr<void> (*Create)();
};

template <class... Message>
std::vector<Sample> SamplesOf(std::tuple<Message...>*) {
    // The tuple pointer only carries the list of types and is never dereferenced, so callers pass
    // null. A shared_ptr<void> made from a shared_ptr<Message> still destroys a Message, and the
    // lambda captures nothing, so it converts to the plain function pointer in Sample.
    return {{TypeOf<Message>(), [] { return std::shared_ptr<void>(std::make_shared<Message>()); }}...};
}

// Turns "08 ff" into the two bytes 0x08 and 0xff. The wider gaps in the literals below only set
// the fields apart for the reader.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (const std::string& pair : Words(hex)) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

// Gives every field a value of its own, and answers the same in protoc's text format.
std::string Fill(const FieldType& type, void* value, const std::string& name, int& counter) {
    switch (type.Kind) {
        case FieldKind::Bool: *static_cast<bool*>(value) = true; break;
        // The counter runs through the whole message, so two swapped fields show up as a
        // difference. Odd counts give 1000, 3000 and so on, which need varints of several bytes,
        // and even counts give -2, -4 and so on, which cover the encoding of negative numbers.
        case FieldKind::Int: *static_cast<int*>(value) = ++counter % 2 ? counter * 1000 : -counter; break;
        case FieldKind::Enum: type.SetNumber(value, 1); break;
        case FieldKind::Text:
            *static_cast<std::string*>(value) = Format("河马{}", ++counter);
            return Format("{}: \"{}\"\n", name, type.Print(value));
        case FieldKind::Record: {
            Fields fields;
            type.Describe(value, fields);
            std::string text;
            for (const Field& field : fields.All()) {
                // Fields without a positive number are left untouched and out of the text, so they
                // have no part in the comparison.
                if (field.Number > 0) text += Fill(*field.Type, field.Address, std::string(field.Name), counter);
            }
            // Only the outermost message has no name; protoc expects its fields bare, while a
            // nested one is wrapped in its field name and braces.
            return name.empty() ? text : name + " {\n" + text + "}\n";
        }
        default: {
            // A list gets two elements so that repetition is covered, and any other container gets
            // the one it can hold. Each element is printed under the same field name, which is how
            // the text format spells a repeated field.
            type.Resize(value, type.Kind == FieldKind::List ? 2 : 1);
            std::string text;
            for (size_t i = 0; i < type.Size(value); ++i)
                text += Fill(type.Element(), type.At(value, i), name, counter);
            return text;
        }
    }
    return Format("{}: {}\n", name, type.Kind == FieldKind::Bool ? "true" : type.Print(value));
}

// Needs protoc on the path and a message of the same name in Cmd.proto. The folder lives until the
// function returns, so the output is read before its files go away. A failed run is reported here
// and also yields empty or partial bytes, which the caller's comparison then reports too.
std::string EncodeWithProtoc(const std::string& message, const std::string& text) {
    const driver::TemporaryFolder folder;
    const std::string base = folder.Path() / "message";
    Files::Write(base + ".txt", text);
    const std::string command = Format("protoc -I '{0}/tests/net' --encode=Cmd.{1} Cmd.proto < '{2}.txt' > '{2}.bin'",
                                       Build::SourceFolder, message, base);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::Read(base + ".bin").value_or("");
}

TEST(ProtocolTest, EveryMessageAgreesWithProtoc) {
    for (const Sample& sample : SamplesOf(static_cast<AllMessages*>(nullptr))) {
        const std::string name = TypeName(*sample.Type.Info);
        SCOPED_TRACE(name);
        const auto written = sample.Create();
        int counter = 0;
        const std::string expected = EncodeWithProtoc(name, Fill(sample.Type, written.get(), "", counter));
        EXPECT_EQ(CmdSerializer::Write(sample.Type, written.get()), expected);

        // Reading protoc's bytes into a blank object and writing that again shows that no field
        // was lost or changed on the way in, without a comparison operator for every message.
        const auto read = sample.Create();
        CmdSerializer::Read(sample.Type, read.get(), expected);
        EXPECT_EQ(CmdSerializer::Write(sample.Type, read.get()), expected);
    }
}

TEST(ProtocolTest, WritesDefaultsOnlyOfRequiredFields) {
    // Required fields are written even at zero: tag 08 is field 1 and tag 10 is field 2, both as
    // varints.
    EXPECT_EQ(ProtoBufSerialize(Cmd::Bonus()), Bytes("08 00 10 00"));
    EXPECT_EQ(ProtoBufSerialize(Cmd::GetFansList()), "");
    // An optional text that is set but empty differs from one that is not set: it is written as
    // field 1 with length 0.
    EXPECT_EQ(ProtoBufSerialize(Cmd::GetFansList{""}), Bytes("0a 00"));
    EXPECT_EQ(ProtoBufSerialize(Cmd::ResultChannel()), Bytes("08 00"));
    // The nested message is written with its own required default, so 1a 02 (field 3, two bytes)
    // is followed by 08 00.
    EXPECT_EQ(ProtoBufSerialize(Cmd::PetLandInfo{1, false, Cmd::PetBuildInfo()}), Bytes("08 01 10 00 1a 02 08 00"));
    // A bare enum is written like a message that has it as field 1.
    EXPECT_EQ(ProtoBufSerialize(Cmd::GiftType::GIFT_FLOWER), Bytes("08 02"));
    EXPECT_THROW(ProtoBufSerialize(Cmd::GiveGift()), ProtocolError);
}

TEST(ProtocolTest, ReadsEveryFormThatAPeerMayUse) {
    // Field 2 comes in four wire forms: 10 is a single varint, 12 a packed run of two, 15 a fixed
    // 32-bit number and 11 a fixed 64-bit one, here -5. The elements must be appended in the order
    // of arrival.
    const auto ids = ProtoBufDeserialize<Cmd::FollowFriends>(
        Bytes("10 01  12 02 02 03  15 04 00 00 00  11 fb ff ff ff ff ff ff ff"));
    EXPECT_THAT(ids.id, testing::ElementsAre(1, 2, 3, 4, -5));
    EXPECT_FALSE(ids.mac);

    // The nested message comes twice, the second time as a group, and the two are merged.
    const auto land = ProtoBufDeserialize<Cmd::PetLandInfo>(Bytes("1a 04 08 07 18 01  1b 08 09 1c"));
    // Merging means that the later id, 9, replaces 7, while stolenTimes, which only the first copy
    // has, stays at 1.
    EXPECT_EQ(land.build->id, 9);
    EXPECT_EQ(land.build->stolenTimes, 1);

    // Fields 99 and 4 are unknown to Bonus. They are kept byte for byte, even the needlessly long
    // varint 81 00, and written after the known fields, so data from a newer peer survives the
    // round trip. Field 2 is not in the input and is written with its default.
    const auto newer = ProtoBufDeserialize<Cmd::Bonus>(Bytes("98 06 81 00  08 05  23 08 01 24"));
    EXPECT_EQ(ProtoBufSerialize(newer), Bytes("08 05 10 00  98 06 81 00  23 08 01 24"));
}

TEST(ProtocolTest, RefusesMalformedBytes) {
    // Some of these would pass if a value were cut to 32 bits: 81 80 80 80 10 is 2^32 + 1, whose
    // low half is a valid true, and the fixed 64-bit number is 2^32, whose low half is 0. The
    // 100,000 group starts must end in an exception and not in an exhausted stack.
    const std::pair<const char*, std::string> cases[] = {
        {"undeclared status", Bytes("08 03")},
        {"bool above 1", Bytes("18 02")},
        {"bool of 1 beyond 32 bits", Bytes("18 81 80 80 80 10")},
        {"number as text", Bytes("22 00")},
        {"text as number", Bytes("10 01")},
        {"field 0", Bytes("00 00")},
        {"length beyond the end", Bytes("12 ff ff ff ff 0f 61")},
        {"cut number", Bytes("20 80")},
        {"64 bits that do not fit", Bytes("21 00 00 00 00 01 00 00 00")},
        {"wire type 7", Bytes("7f")},
        {"open group", Bytes("7b")},
        {"wrong group end", Bytes("7b 74")},
        {"endless nesting", std::string(100'000, '\x7b')},
        {"a proxy's page", "<html>Bad gateway</html>"},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(ProtoBufDeserialize<Cmd::ResultChannel>(bytes), ProtocolError) << what;
}

// Under the sanitizers this finds reads past the end.
TEST(ProtocolTest, SurvivesCutAndMutatedInput) {
    // The fixed seed makes each run try the same inputs, so a failure can be repeated.
    std::mt19937 random(7);
    int refused = 0;
    for (const Sample& sample : SamplesOf(static_cast<AllMessages*>(nullptr))) {
        const auto original = sample.Create();
        int counter = 0;
        Fill(sample.Type, original.get(), "", counter);
        const std::string good = CmdSerializer::Write(sample.Type, original.get());

        for (int round = 0; round < 100; ++round) {
            // Even rounds keep between 1 and all of the bytes, odd rounds keep all of them, so
            // there is always a byte to overwrite. The copy goes into a vector of its own, where a
            // read past the end leaves the allocation and the sanitizer sees it.
            std::vector<char> bytes(good.begin(), round % 2 ? good.end() : good.begin() + 1 + random() % good.size());
            bytes[random() % bytes.size()] = static_cast<char>(random());
            try {
                // The blank object lives until the end of this statement, which is as long as Read
                // needs it. A mutation may still give a valid message, so both outcomes are fine;
                // an exception of another type fails the test.
                CmdSerializer::Read(sample.Type, sample.Create().get(), {bytes.data(), bytes.size()});
            } catch (const ProtocolError&) {
                ++refused;
            }
        }
    }
    // Guards against a reader that accepts everything, with which the loop above would prove
    // nothing.
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace tuvo
