#pragma once

#include "net/messages/Common.h"

// The mailbox, and the older news mail beside it.
namespace tuvo::Cmd {

enum class EmailType { GENERAL_MAIL = 1, PUBLIC_MAIL };
constexpr std::string_view EnumNames(EmailType) { return "GENERAL_MAIL=1 PUBLIC_MAIL"; }

enum class NewsType { NEWS_NOTICE = 1, NEWS_REWARD, NEWS_EGG, NEWS_FLOWER };
constexpr std::string_view EnumNames(NewsType) { return "NEWS_NOTICE=1 NEWS_REWARD NEWS_EGG NEWS_FLOWER"; }

struct GetEmail {
    Text mac{};
    // Set by a game that takes each item of the answer once, so that the server may hand each out again in case an
    // answer was lost. An older game took each one as new, and is handed each once.
    bool again = false;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct Bonus {
    int id = 0;
    int num = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct EmailInfo {
    Text mail_id{};
    Text send_time{};
    Text expire_time{};
    EmailType type{};
    int send_id = 0;
    int receiver_id = 0;
    Text title{};
    Text content{};
    std::vector<Bonus> bonusExtra{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnEmailList {
    Status status{};
    Text info{};
    std::vector<EmailInfo> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct GetNews {
    Text mac{};
    Text time{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct NewsReward {
    int id = 0;
    int num = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct NewsInfo {
    int id = 0;
    NewsType type{};
    Text content{};
    int visitId = 0;
    int userHead = 0;
    std::vector<NewsReward> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnNewsList {
    Status status{};
    Text info{};
    std::vector<NewsInfo> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
