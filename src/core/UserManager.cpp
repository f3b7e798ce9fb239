/*
 * Keeps the player's profile in fields and writes changes through to `UserPrefs`. `Init` loads the
 * fields and must come before balances are changed, since coins, diamonds and experience are added
 * to their encoded copies, which are empty until then. `InitRoleSelect` follows, as it judges the
 * role that `Init` loaded. Wheel energy, dates, the user id and the add-on lists have no field
 * here and are read from the store when asked for. `Main::Instance` supplies the other managers,
 * so role changes, uploads and events need it set up.
 */
#include "core/UserManager.h"

#include "core/Main.h"
#include "core/Utils.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "framework/util/EncryptUtils.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/UserService.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"

namespace tuvo {
namespace {

// These strings name entries in players' saved data; a changed one leaves the old value behind and
// starts from the default.
constexpr const char* UserIdKey = "UserManager.UserId";
constexpr const char* UserNameKey = "UserManager.UserName";
constexpr const char* UserCoinKey = "UserManager.UserCoin";
constexpr const char* UserDiamondKey = "UserManager.UserDiamond";
constexpr const char* UserXPKey = "UserManager.UserXP";
constexpr const char* UserBoughtAddOnsKey = "UserManager.UserBoughtAddOns";
constexpr const char* UserEnabledAddOnsKey = "UserManager.UserEnabledAddOns";
constexpr const char* UserNewlyUnlockedAddOnsKey = "UserManager.UserNewlyUnlockedAddOns";
constexpr const char* UserDoubleCoinKey = "UserManager.DoubleCoin";
constexpr const char* UserEggKey = "UserManager.UserEgg";
constexpr const char* UserFlowerKey = "UserManager.UserFlower";
constexpr const char* UserRoleKey = "UserManager.UserRole";
constexpr const char* UserHeadKey = "UserManager.UserHead";
constexpr const char* UserFirstShareKey = "UserManager.FirstShare";
constexpr const char* UserCreateTimeKey = "UserManager.CreateTime";
constexpr const char* UserGiveTimeKey = "UserManager.GiveTime";
constexpr const char* UserAgeKey = "UserManager.Age";
constexpr const char* UserShareIDKey = "UserManager.ShareID";
constexpr const char* UserCanClickVisit = "UserManager.UserCanClickVisit";
constexpr const char* UserEnergyKey = "UserManager.UserEnergy";
constexpr const char* UserGetEnergyTime = "UserManager.GetEnergyTime";
constexpr const char* IsSelectKey = "RoleSelectSatet.isselectkey";

constexpr const char* HeadIconPrefix = "125x125dk_0";
constexpr int HeadCount = 6;
constexpr int DailyEnergy = 10;

// Added in 64 bits and clamped, so a full balance stays at the limit: 2147483000 + 1000 gives
// 2147483647 and does not wrap to a negative number.
int Sum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

double Sum(double a, double b) { return a + b; }

// Balances are stored as the Base64 of their decimal text. Answers that copy.
template <class T>
std::string StoreWrapped(const char* key, T value) {
    const std::string copy = EncryptUtils::Base64Encrypt(ToText(value));
    UserPrefs::SetString(key, copy);
    UserPrefs::SaveDelayed();
    return copy;
}

// A copy that does not decode is passed on as empty text. The result is empty when `FromText`
// fails, which lets callers tell an unreadable balance from a stored 0.
template <class T>
std::optional<T> Unwrap(const std::string& copy) {
    T value{};
    const bool read = FromText(EncryptUtils::TryBase64Decrypt(copy).value_or(""), value);
    return read ? std::optional(value) : std::nullopt;
}

// An absent entry is stored at once as 0, so that later changes find a readable copy. One that is
// present but unreadable also gives 0, yet is handed back as it stands and is not overwritten
// here.
template <class T>
std::string LoadWrapped(const char* key, T& value) {
    const std::string copy = UserPrefs::GetString(key);
    value = Unwrap<T>(copy).value_or(0);
    return copy.empty() ? StoreWrapped(key, value) : copy;
}

// Builds on the copy and ignores what the field holds: with 100 in the copy, 500 in the field and
// an amount of -30, the balance becomes 70. When the copy is unreadable the balance stays as it
// was and the amount is not applied.
template <class T>
void AddToCopy(T& balance, const std::string& copy, T amount, const char* unreadable) {
    if (const std::optional<T> stored = Unwrap<T>(copy)) {
        balance = Sum(*stored, amount);
    } else {
        GameLog::Error(unreadable);
    }
}

void StoreCount(const char* key, int count) {
    UserPrefs::SetInt(key, count);
    UserPrefs::SaveDelayed();
}

// Takes one and stores the rest: 3 becomes 2. At 0 or below nothing is stored; just the count in
// memory is set to 0.
bool UseOne(const char* key, int& count) {
    if (count < 1) {
        count = 0;
        return false;
    }
    StoreCount(key, --count);
    return true;
}

// `Record` is the XML type around the ids, and `LoadAddOns` must be given the same one for the
// same key.
template <class Record>
void StoreAddOns(const char* key, const std::vector<int>& ids) {
    UserPrefs::SetXml(key, Record{{ids}});
    UserPrefs::SaveDelayed();
}

template <class Record>
std::vector<int> LoadAddOns(const char* key) {
    return UserPrefs::GetXml(key, Record{}).Lists;
}

}  // namespace

void UserManager::Init() {
    UserName = UserPrefs::GetString(UserNameKey);
    m_coinEncrypt = LoadWrapped(UserCoinKey, Coin);
    m_diamondEncrypt = LoadWrapped(UserDiamondKey, Diamond);
    m_xpEncrypt = LoadWrapped(UserXPKey, XP);
    UserEgg = UserPrefs::GetInt(UserEggKey);
    UserFlower = UserPrefs::GetInt(UserFlowerKey);
    // The stored number is cast without a check; `InitRoleSelect` replaces one that is neither
    // `Big` nor `Two`.
    UserRole = static_cast<Role>(UserPrefs::GetInt(UserRoleKey));
    m_head = UserPrefs::GetInt(UserHeadKey, 1);
    LoadWrapped(UserFirstShareKey, m_isFirstShare);
    if (!UserPrefs::HasKey(UserCreateTimeKey)) SetCreateTime(ServiceTime::CurTime());
    IsCanShowClickVisit = UserPrefs::GetBool(UserCanClickVisit);
}

void UserManager::InitRoleSelect() {
    m_isSelectRole = UserPrefs::GetBool(IsSelectKey);
    // A pet above level 1 counts as chosen even without the flag, so a valid stored role is kept.
    if (!m_isSelectRole && Main::Instance->MainGameLogic->Level() > 1) SetIsSelectRole(true);
    // A stored role that is unreadable would leave the pet without a wardrobe.
    if (m_isSelectRole && (UserRole == Role::Big || UserRole == Role::Two)) return;

    ChangeRole(Role::Big);
    Main::Instance->WardrobeItemManager->Setup();
    Main::Instance->WardrobeEditController->Init();
}

void UserManager::FirstIn() {
    SetCoin(1000);
    SetDiamond(100);
}

// Removes entries from the store only. The fields of a loaded profile keep their values until
// `Init` runs again.
void UserManager::ClearPrefs() {
    for (const char* key :
         {UserIdKey, UserNameKey, UserCoinKey, UserDiamondKey, UserXPKey, UserBoughtAddOnsKey, UserEnabledAddOnsKey,
          UserNewlyUnlockedAddOnsKey, UserDoubleCoinKey, UserEggKey, UserFlowerKey, UserRoleKey, UserHeadKey,
          UserFirstShareKey, UserCreateTimeKey, UserGiveTimeKey, UserAgeKey, UserShareIDKey, UserCanClickVisit}) {
        UserPrefs::Remove(key);
    }
}

std::string UserManager::GetUserId() const {
    const std::string id = UserPrefs::GetString(UserIdKey);
    if (id.empty()) {
        Log::Info("UploadUserInfo5");
        Main::Instance->SDKManager->GetDeviceID();
    }
    return id;
}

bool UserManager::HasUserId() const { return !UserPrefs::GetString(UserIdKey).empty(); }

void UserManager::SetUserId(const std::string& id) {
    UserPrefs::SetString(UserIdKey, id);
    UserPrefs::Save();
}

void UserManager::ChangeRole(Role role) {
    // Normalised before the comparison, so `None` asked for while `Big` is current changes
    // nothing.
    if (role != Role::Two) role = Role::Big;
    if (role == UserRole) return;
    // Must precede the assignment: the swap reads the old role from `UserRole` to find the add-on
    // to disable.
    SwapRoleAddOn(role);
    UserRole = role;
    UserPrefs::SetInt(UserRoleKey, static_cast<int>(role));
    UserPrefs::Save();
}

void UserManager::SwapRoleAddOn(Role role) const {
    AddOnManager& addOns = *Main::Instance->AddOnManager;
    const AddOnPtr next = addOns.GetAddOn(static_cast<int>(role));
    // Without an add-on for the new role the old one stays enabled; `ChangeRole` still records the
    // new role.
    if (!next) return;
    const AddOnPtr current = addOns.GetAddOn(static_cast<int>(UserRole));
    if (current && current->IsEnabled()) addOns.DisableAddOn(current, true);
    // Bought before it is enabled, and each step is skipped when already done, so changing back to
    // an earlier role does not buy its fur twice.
    if (!next->IsBought()) addOns.BuyAddOn(next, true);
    if (!next->IsEnabled()) addOns.EnableAddOn(next, true);
}

std::string UserManager::GetRoleName() const {
    return UserRole == Role::Big ? "Dorvaki" : UserRole == Role::Two ? "Dorvemi" : GetDefaultName();
}

bool UserManager::IsCurrentRole(int id) const {
    return (UserRole == Role::Big && id == 905001) || (UserRole == Role::Two && id == 905101);
}

void UserManager::SetIsSelectRole(bool selected) {
    m_isSelectRole = selected;
    UserPrefs::SetBool(IsSelectKey, selected);
}

std::string UserManager::GetName() const { return UserName.empty() ? GetDefaultName() : UserName; }

std::string UserManager::GetDefaultName() const {
    return UserRole == Role::Big ? "我的Dorvaki" : UserRole == Role::Two ? "我的Dorvemi" : "我的DorvakiDorvemi";
}

// The word check runs only with `isCan`; without it the name is taken as given. An empty name can
// then be stored, and `GetName` shows the default.
bool UserManager::SaveName(const std::string& name, bool isCan, bool upload) {
    if (isCan && !CanSaveName(name)) return false;
    UserName = name;
    UserPrefs::SetString(UserNameKey, name);
    UserPrefs::Save();
    if (upload) Main::Instance->GameNetwork->UserService->UploadUserInfo();
    return true;
}

bool UserManager::CanSaveName(const std::string& name) const {
    // A word is refused as it is seen: marks that show nothing do not part its letters.
    std::u32string seen = DecodeUtf8(name);
    std::erase_if(seen, IsInvisibleMark);
    const std::string shown = EncodeUtf8(seen);
    // Matched as a substring and with case: a listed word inside a longer one is enough to refuse
    // the name.
    for (const SensitiveWordsTable& word : Main::Instance->TableManager->GetTable<SensitiveWordsTable>()) {
        if (shown.find(word.content) != std::string::npos) return false;
    }
    return true;
}

std::string UserManager::FilterSpecial(std::string text) {
    for (const char* special :
         {"'", "<", ">", "%", "\"\"", ",", ".", "-", "_", ";", "[", "]", "&", "#", "/", "|", "?", " "}) {
        text = ReplaceAll(text, special, "");
    }
    return text;
}

std::string UserManager::GetAge() const { return UserPrefs::GetString(UserAgeKey, "0001"); }

void UserManager::SetAge(const std::string& year) {
    UserPrefs::SetString(UserAgeKey, year);
    UserPrefs::SaveDelayed();
}

void UserManager::ChangeUserHead(int id) { StoreCount(UserHeadKey, m_head = id); }

std::string UserManager::GetUserHeadIcon() const { return GetHeadIconById(m_head); }

// Only the first six portraits are drawn. A number from a damaged store or from another player's account that names
// none of them shows the first, rather than an empty frame.
std::string UserManager::GetHeadIconById(int id) {
    // 4 gives 125x125dk_04, while 0 and 7 give 125x125dk_01.
    return HeadIconPrefix + std::to_string(id >= 1 && id <= HeadCount ? id : 1);
}

void UserManager::SetCoin(int coin) {
    Coin = coin;
    SaveCoin();
}

// A cost above the balance is not refused: 50 in the copy and -80 give 0, so the caller must check
// the price first.
int UserManager::ChangeCoin(int coin) {
    AddToCopy(Coin, m_coinEncrypt, coin, "金币解析异常");
    SaveCoin();
    return Coin;
}

// Also the step that refreshes the copy. A value written straight to `Coin` is lost at the next
// `ChangeCoin` unless this is called first.
void UserManager::SaveCoin() {
    Coin = std::max(Coin, 0);
    m_coinEncrypt = StoreWrapped(UserCoinKey, Coin);
}

void UserManager::SetDiamond(int diamond) {
    Diamond = diamond;
    SaveDiamond();
}

int UserManager::ChangeDiamond(int diamond) {
    AddToCopy(Diamond, m_diamondEncrypt, diamond, "钻石解析异常");
    SaveDiamond();
    return Diamond;
}

void UserManager::SaveDiamond() {
    Diamond = std::max(Diamond, 0);
    m_diamondEncrypt = StoreWrapped(UserDiamondKey, Diamond);
}

void UserManager::SetXp(double xp) {
    XP = xp;
    SaveXP();
}

double UserManager::ChangeXP(double xp) {
    AddToCopy(XP, m_xpEncrypt, xp, "经验值解析异常");
    SaveXP();
    return XP;
}

// Experience has no floor: a negative value is stored as it is.
void UserManager::SaveXP() { m_xpEncrypt = StoreWrapped(UserXPKey, XP); }

void UserManager::SetEgg(int egg) { StoreCount(UserEggKey, UserEgg = egg); }

void UserManager::AddEgg(int num) { SetEgg(Sum(UserEgg, num)); }

bool UserManager::UseEgg() { return UseOne(UserEggKey, UserEgg); }

void UserManager::SetFlower(int flower) { StoreCount(UserFlowerKey, UserFlower = flower); }

void UserManager::AddFlower(int num) { SetFlower(Sum(UserFlower, num)); }

bool UserManager::UseFlower() { return UseOne(UserFlowerKey, UserFlower); }

int UserManager::GetUserEnergy() {
    const DateTime now = ServiceTime::CurTime();
    if (!Utils::CompareDateTime(ServiceTime::DayStampNotAfterNow(UserGetEnergyTime), now)) {
        // Without the new stamp each reading would top up again: after a spin, 9 would return to
        // 10.
        UserPrefs::SetDateTimeDirect(UserGetEnergyTime, now);
        // A floor, not a gift on top: 3 left over become 10, and 14 stay 14.
        StoreCount(UserEnergyKey, std::max(UserPrefs::GetInt(UserEnergyKey), DailyEnergy));
    }
    return UserPrefs::GetInt(UserEnergyKey);
}

// A day that began while the wheel stood open still brings its energy first: the spin is not refused for want of it,
// and energy bought then comes on top of it.
bool UserManager::UseUserEnergy() {
    if (GetUserEnergy() < 1) return false;
    AddUserEnergy(-1);
    return true;
}

void UserManager::AddUserEnergy(int num) {
    // `GetUserEnergy` brings a due top-up first: 3 left from yesterday plus 5 give 15, where
    // adding to the raw entry would end at 10.
    StoreCount(UserEnergyKey, Sum(GetUserEnergy(), num));
    Main::Instance->EventBus->FireEvent(EventId::Pet_Zhuanpan_energy_change);
}

// The flag is an int, as it shares the balances' encoding; true becomes 1, the value
// `IsFirstShare` looks for.
void UserManager::SetFirstShare(bool enable) {
    m_isFirstShare = enable;
    SaveFirstShare();
}

void UserManager::SaveFirstShare() { StoreWrapped(UserFirstShareKey, m_isFirstShare); }

bool UserManager::IsDoubleCoin() const { return UserPrefs::GetBool(UserDoubleCoinKey); }

void UserManager::SetDoubleCoin(bool enable) {
    UserPrefs::SetBool(UserDoubleCoinKey, enable);
    UserPrefs::Save();
}

void UserManager::SetCanShowClickVisit(bool enable) {
    IsCanShowClickVisit = enable;
    UserPrefs::SetBool(UserCanClickVisit, enable);
    Main::Instance->EventBus->FireEvent(EventId::GUIDE_DONE_SHOW_FINGER, enable);
}

DateTime UserManager::GetCreateTime() const {
    return UserPrefs::GetDateTime(UserCreateTimeKey, ServiceTime::CurTime());
}

void UserManager::SetCreateTime(DateTime time) { UserPrefs::SetDateTimeDirect(UserCreateTimeKey, time); }

void UserManager::SetCreateTime(const std::string& unixSeconds) {
    // Text that is no number leaves the date alone. The `Unix2DateTime` overload for text would
    // give the earliest date, which would then be stored.
    if (const auto seconds = ParseLong(unixSeconds)) SetCreateTime(Utils::Unix2DateTime(*seconds));
}

DateTime UserManager::GetGiveTime() const { return ServiceTime::DayStampNotAfterNow(UserGiveTimeKey); }

void UserManager::SaveGiveTime(DateTime time) {
    UserPrefs::SetDateTimeDirect(UserGiveTimeKey, time);
    UserPrefs::SaveDelayed();
}

int UserManager::GetShareID() const { return UserPrefs::GetInt(UserShareIDKey); }

void UserManager::SetShareID(int id) { StoreCount(UserShareIDKey, id); }

AddOnStock UserManager::LoadAddOnStock() const {
    return {LoadAddOns<UserBoughtAddOns>(UserBoughtAddOnsKey), LoadAddOns<UserEnabledAddOns>(UserEnabledAddOnsKey),
            LoadAddOns<UserNewlyUnlockedAddOns>(UserNewlyUnlockedAddOnsKey)};
}

// Rewrites just the lists flagged as changed; a change passed without its flag is not stored.
void UserManager::SaveAddOnStock(const AddOnStock& stock, bool boughtChanged, bool enabledChanged,
                                 bool newlyUnlockedChanged) {
    if (boughtChanged) ChangeAddOnBought(stock.BoughtItems);
    if (enabledChanged) ChangeAddOnEnabled(stock.EnabledItems);
    if (newlyUnlockedChanged)
        StoreAddOns<UserNewlyUnlockedAddOns>(UserNewlyUnlockedAddOnsKey, stock.NewlyUnlockedItems);
    UserPrefs::SaveDelayed();
}

void UserManager::ChangeAddOnBought(const std::vector<int>& items) {
    StoreAddOns<UserBoughtAddOns>(UserBoughtAddOnsKey, items);
}

void UserManager::ChangeAddOnEnabled(const std::vector<int>& items) {
    StoreAddOns<UserEnabledAddOns>(UserEnabledAddOnsKey, items);
}

std::string UserManager::GetEnabledAddonString() const { return UserPrefs::GetString(UserEnabledAddOnsKey); }

std::vector<int> UserManager::GetEnabledAddons(const std::string& stored) {
    // Undone in two layers, Base64 and then XML. Text that yields no record gives an empty list.
    const auto record = Records::FromXml<UserEnabledAddOns>(EncryptUtils::TryBase64Decrypt(stored).value_or(""));
    return record ? record->Lists : std::vector<int>();
}

}  // namespace tuvo
