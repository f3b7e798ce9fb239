/*
 * Plays the life of a saved game in a temporary folder: runs that save and end, a loss or a full
 * disk between or during them, and a next run that has to find the values. The store is store.db,
 * and store.good.db is the copy that stands in when it is lost or damaged. Restart replaces the
 * fixture's one store, Reports collects the lines it logs, and TakeTroubles gives what the player
 * is still to be told.
 */
#include "engine/storage/KeyValueStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KeyValueStoreTest : public testing::Test {
protected:
    // A new run on the same folder; the old one ends as in a crash, without a commit.
    KeyValueStore& Restart() {
        // The old store has to be gone before the new one opens the folder, since a folder in use
        // is refused to a second store. References from an earlier Restart end here.
        m_store.reset();
        m_store = std::make_unique<KeyValueStore>();
        // Set before Open, which already reports the damage it finds.
        m_store->Report = [this](const std::string& line) { Reports.push_back(line); };
        m_store->Open(Folder.Path());
        return *m_store;
    }
    void Stop() { m_store.reset(); }
    // A run that saves the coins and ends.
    void Save(int coins) {
        KeyValueStore& store = Restart();
        store.SetInt("coins", coins);
        store.Commit();
    }
    std::string File(const std::string& name) const { return Folder.Path() / name; }

    tuvo::driver::TemporaryFolder Folder;
    std::vector<std::string> Reports;

private:
    // Declared last and so destroyed first, while the folder and the reports that its callback
    // writes to still exist.
    std::unique_ptr<KeyValueStore> m_store;
};

TEST_F(KeyValueStoreTest, KeepsWhatWasSavedAndNothingElse) {
    // Holds a quote, SQL and a zero byte in the middle, so it comes back whole only if keys and
    // values are stored as data with their full length.
    const std::string awkward = std::string("钻石'); DROP TABLE prefs; --") + '\0' + "end";
    KeyValueStore& first = Restart();
    first.SetInt("int", -7);
    first.SetFloat("float", 2);
    first.SetString(awkward, awkward);
    first.SetString("digits", "12");
    first.SetInt("gone", 1);
    first.Commit();
    first.DeleteKey("gone");
    // This asks for a commit, which CommitIfRequested then makes. The value set afterwards has no
    // such request and is lost with the run.
    first.Save();
    first.CommitIfRequested();
    first.SetInt("unsaved", 1);
    first.CommitIfRequested();

    const KeyValueStore::Values expected{{"int", -7}, {"float", 2.0f}, {awkward, awkward}, {"digits", "12"}};
    KeyValueStore& second = Restart();
    EXPECT_EQ(second.All(), expected);
    // A stored string is not turned into a number: the default 5 comes back, not 12.
    EXPECT_EQ(second.GetInt("digits", 5), 5);
    EXPECT_THAT(Reports, ElementsAre());
}

TEST_F(KeyValueStoreTest, DamagedStoreIsMovedAsideAndTheLastGoodStartReturns) {
    int number = 0;
    for (const std::string& damage : {std::string(5000, 'x'), std::string()}) {
        KeyValueStore& store = Restart();
        store.SetInt("coins", 10);
        store.Commit();
        // The copy keeps the 10 that this second start found, so the 20 committed afterwards is
        // what the damage costs.
        KeyValueStore& later = Restart();
        later.SetInt("coins", 20);
        later.Commit();
        Stop();
        Files::Write(File("store.db"), damage);

        Reports.clear();
        KeyValueStore& restored = Restart();
        EXPECT_EQ(restored.GetInt("coins"), 10);
        EXPECT_THAT(Reports, ElementsAre(HasSubstr("last good start")));
        EXPECT_THAT(restored.TakeTroubles(), ElementsAre(KeyValueStore::Trouble::Restored));
        EXPECT_THAT(restored.TakeTroubles(), ElementsAre());
        EXPECT_EQ(Files::Read(File("store.db.damaged-" + std::to_string(++number))), damage);
    }

    // A log left beside a store that went missing is set aside alone, and a later damage takes another name.
    Stop();
    std::filesystem::remove(File("store.db"));
    Files::Write(File("store.db-wal"), "the log of the store that went");
    Restart();
    Stop();
    Files::Write(File("store.db"), "damaged");
    Restart();
    // The lone log takes number 3 although no store was set aside under it. The next damage takes
    // 4, so a log and a store from different losses are not paired by name.
    EXPECT_EQ(Files::Read(File("store.db.damaged-3-wal")), "the log of the store that went");
    EXPECT_EQ(Files::Read(File("store.db.damaged-4")), "damaged");

    Stop();
    std::filesystem::remove(File("store.good.db"));
    Files::Write(File("store.db"), "x");
    Reports.clear();
    KeyValueStore& afresh = Restart();
    EXPECT_THAT(afresh.All(), ElementsAre());
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("starting a new game")));
    EXPECT_THAT(afresh.TakeTroubles(), ElementsAre(KeyValueStore::Trouble::StartedAfresh));
}

TEST_F(KeyValueStoreTest, AMissingStoreGivesWayToTheCopyAndTellsUntilThePlayerIsTold) {
    const std::map<std::string, std::function<void(const std::string&)>> losses = {
        {"deleted", [](const std::string& store) { std::filesystem::remove(store); }},
        {"a link to nothing",
         [](const std::string& store) {
             std::filesystem::remove(store);
             std::filesystem::create_symlink(store + ".gone", store);
         }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(Folder.Path());
        Save(10);
        Save(20);
        Stop();
        lose(File("store.db"));

        for (int played = 0; played < 2; ++played) {
            KeyValueStore& restored = Restart();
            // The first round finds the 10 of the copy, the second the 11 committed in the first.
            // The trouble comes up in both, as Told has not been called, yet it does not show
            // among the values.
            EXPECT_EQ(restored.All(), (KeyValueStore::Values{{"coins", 10 + played}}));
            EXPECT_THAT(restored.TakeTroubles(), ElementsAre(KeyValueStore::Trouble::Restored));
            restored.SetInt("coins", 11);
            restored.Commit();
        }
        KeyValueStore& told = Restart();
        told.Told();
        told.Commit();
        EXPECT_THAT(Restart().TakeTroubles(), ElementsAre());
        Stop();
        std::filesystem::remove(File("store.db"));
        EXPECT_EQ(Restart().GetInt("coins"), 11);
    }
}

// Another program deletes, replaces or cuts the store while the game runs: the next commit, or the close, still leaves
// on the disk all that the game holds.
TEST_F(KeyValueStoreTest, AStoreChangedFromOutsideWhileTheGamePlaysIsWrittenWholeAgain) {
    const std::map<std::string, std::function<void(const std::string&)>> changes = {
        {"deleted", [](const std::string& store) { std::filesystem::remove(store); }},
        {"replaced by the copy",
         [this](const std::string& store) {
             // Renaming puts another file in the store's place instead of writing over the old
             // one. The copy is a sound store, but from the start of this run: 10 coins and no
             // goods.
             std::filesystem::copy_file(File("store.good.db"), store + ".old");
             std::filesystem::rename(store + ".old", store);
         }},
        {"deleted with its folder",
         [](const std::string& store) { std::filesystem::remove_all(std::filesystem::path(store).parent_path()); }},
        {"emptied", [](const std::string& store) { std::filesystem::resize_file(store, 0); }},
        {"cut short", [](const std::string& store) { std::filesystem::resize_file(store, 4096); }},
    };
    for (const auto& [name, change] : changes) {
        // With a change of its own, the commit meets the loss and 30 is kept. Without one there is
        // nothing new to save, so Close has to notice the loss by itself and keep 20.
        for (const bool ownChange : {true, false}) {
            SCOPED_TRACE(name + (ownChange ? " before a commit" : " before the close"));
            std::filesystem::remove_all(Folder.Path());
            Save(10);
            KeyValueStore& store = Restart();
            store.SetInt("coins", 20);
            // Makes the store larger than the 4096 bytes that "cut short" leaves. It is not set
            // again after the loss, so finding it later shows that more than the changed keys was
            // written.
            store.SetString("goods", std::string(20'000, 'x'));
            store.Commit();
            change(File("store.db"));
            if (ownChange) {
                store.SetInt("coins", 30);
                EXPECT_TRUE(store.Commit());
            }
            store.Close();

            KeyValueStore& next = Restart();
            EXPECT_EQ(next.GetInt("coins"), ownChange ? 30 : 20);
            EXPECT_TRUE(next.HasKey("goods"));
            EXPECT_THAT(next.TakeTroubles(), ElementsAre());
            EXPECT_THAT(Reports, ElementsAre());
        }
    }
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeOpenedPlaysFromTheCopy) {
    Save(10);
    Save(20);
    Stop();
    std::filesystem::remove(File("store.db"));
    std::filesystem::create_directory(File("store.db"));

    KeyValueStore& store = Restart();
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_THAT(store.TakeTroubles(),
                ElementsAre(KeyValueStore::Trouble::Restored, KeyValueStore::Trouble::CannotSave));
    store.SetInt("coins", 0);
    EXPECT_FALSE(store.Commit());
    // Works only on an empty directory, so nothing may have been put into it. The next start finds
    // the copy's 10, not the 0 that could not be saved.
    std::filesystem::remove(File("store.db"));
    EXPECT_EQ(Restart().GetInt("coins"), 10);
}

TEST_F(KeyValueStoreTest, SecondGameOnTheSameFolderIsRefused) {
    Restart();
    KeyValueStore second;
    EXPECT_THROW(second.Open(Folder.Path()), StoreInUse);
    Stop();
    EXPECT_NO_THROW(second.Open(Folder.Path()));
}

TEST_F(KeyValueStoreTest, ANewGameOnAFullDiskIsToldOnlyThatItCannotBeSaved) {
    // A write past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The hard limit stays as it was, so that the soft one can be raised again afterwards.
    const rlimit full{16, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    KeyValueStore& store = Restart();
    store.SetInt("coins", 10);
    EXPECT_FALSE(store.Commit());
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(store.TakeTroubles(), ElementsAre(KeyValueStore::Trouble::CannotSave));
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("cannot be saved")));
    // Nothing it began to write is left to take room.
    EXPECT_FALSE(std::filesystem::exists(File("store.db.new")));

    // With room again, the next commit writes the whole store.
    store.SetInt("diamonds", 3);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Restart().All(), (KeyValueStore::Values{{"coins", 10}, {"diamonds", 3}}));
}

TEST_F(KeyValueStoreTest, FullDiskIsReportedOnceAndLosesNothing) {
    KeyValueStore& store = Restart();
    store.SetInt("coins", 10);
    store.Commit();

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{50'000, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("coins", 0);
    store.SetString("goods", std::string(200'000, 'x'));
    // The second commit runs only when the first has failed, so two failures stand behind the
    // single report expected below.
    const bool saved = store.Commit() || store.Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(saved);
    EXPECT_THAT(Reports, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(store.TakeTroubles(), ElementsAre(KeyValueStore::Trouble::CannotSave));
    // The running store holds its own folder, so a copy of the files is opened instead. It has 10
    // coins, neither the 0 nor the goods: a failed commit leaves no part of itself behind.
    tuvo::driver::TemporaryFolder snapshot;
    std::filesystem::copy(Folder.Path(), snapshot.Path());
    KeyValueStore onDisk;
    onDisk.Open(snapshot.Path());
    EXPECT_EQ(onDisk.All(), (KeyValueStore::Values{{"coins", 10}}));

    // No value is set again: the changes of the failed commits are still waiting to be written.
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(Restart().HasKey("goods"));
}

}  // namespace
}  // namespace engine
