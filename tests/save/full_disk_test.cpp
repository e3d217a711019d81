// A game played on a small filesystem that fills up: the save keeps whole frames only, stays as it was last saved
// once one is lost, refuses purchases, and its finances and wallet still agree once the space has come back.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "app/startup/in_game_loading.h"
#include "economy/wallet/financial_operation.h"
#include "engine/io/data_folder.h"
#include "engine/io/sqlite.h"
#include "engine/locale/translations.h"
#include "shop/purchase/shop_purchase_utils.h"
#include "shop/shop_test.h"

namespace paxhaven {
namespace {

// Moves the save onto a 3 MB tmpfs of its own, so that the test can fill a disk quickly. When the
// mount is refused, _mountFailure holds the reason, _data stays empty and the test skips itself.
class FullDisk : public ShopTest {
protected:
    FullDisk() {
        // Any save still open is closed before the data folder moves, so that OpenUserSave below
        // makes its file on the small disk.
        UserSaveManager::Disconnect();
        std::filesystem::create_directories(_mount);
        if (mount("tmpfs", _mount.c_str(), "tmpfs", 0, "size=3m") != 0) {
            _mountFailure = std::strerror(errno);
            return;
        }
        _data.emplace(_mount);
        UserSaveManager::OpenUserSave();
        Saved<DateTable>().InitDateTable(Airport::Current()->DatabaseId(), 0);
        Saved<CurrencyTable>().InitPlayerCurrencies({CurrencyManager::GetCurrency(CurrencyType::Dollar)->Save()});
        Publish(R"({"id": "dollars", "category_list": ["dollars"], "price": {"amount": 10, "currency": "hard_currency"},
                    "content": [{"id": "dollar", "type": "currency", "amount": 1000}]})");
    }

    ~FullDisk() override {
        // The save is closed and the data folder given back before the unmount. MNT_DETACH takes
        // the mount out of the tree even while something still holds a file there.
        UserSaveManager::Disconnect();
        _data.reset();
        if (_mountFailure.empty()) umount2(_mount.c_str(), MNT_DETACH);
    }

    /// A frame of play: money comes in, each sum with its record.
    static void PlayFrame() {
        // Twenty sales of 25 add 500 to the wallet and 20 records to the finances before the one
        // frame runs, so a frame kept only in part would show as a difference between the two.
        for (int sale = 0; sale < 20; ++sale)
            CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::ShopSales, CurrencyType::Dollar, 25,
                                                          FinancialOperationCategory::Default, false),
                                       "TerminalShops");
        RunFrames(1);
    }

    /// Takes what room is left.
    void Fill() {
        std::ofstream filler(_mount / "filler", std::ios::binary);
        const std::string block(64 * 1024, 'x');
        // flush() pushes each block out of the stream's buffer, so the loop ends at the first one
        // that does not fit.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

    const std::filesystem::path _mount = TempFolder() / "small";
    std::string _mountFailure;
    std::optional<DataFolder> _data;
};

TEST_F(FullDisk, TheSaveKeepsWholeFramesTellsWhyAndItsFinancesAgreeWithTheWalletOnceThereIsRoom) {
    if (!_mountFailure.empty()) GTEST_SKIP() << "a small filesystem cannot be mounted here: " << _mountFailure;
    for (int frame = 0; frame < 20; ++frame) PlayFrame();
    Fill();
    for (int frame = 0; frame < 2000 && !OpenedSave().WritesLost(); ++frame) PlayFrame();
    ASSERT_EQ(OpenedSave().WritesLost(), SaveProblem::DiskFull) << "the disk never filled up";

    // Nothing is bought while the save cannot keep it, and the overlay does not stay.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 100);
    // The price is 10 and the wallet holds 100, so lack of money cannot be the reason for the
    // refusal; a purchase let through would leave 90.
    ShopPurchaseUtils::GetPurchaseProcessAction(ShopManager::Data().Value()->GetOffer("dollars"))();
    RunFrames(3);
    ASSERT_TRUE(ShopManager::TransactionError().Value());
    EXPECT_EQ(ShopManager::TransactionError().Value()->ContentTextKey,
              Translations::Translate("Popup/Shop/PurchaseFailureReason/DiskFull"));
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 100);

    std::filesystem::remove(_mount / "filler");
    for (int frame = 0; frame < 20; ++frame) PlayFrame();
    UserSaveManager::Disconnect();

    {
        // The file is read by a connection of its own after the game has let go of it, and the
        // block closes that connection before the save is opened again.
        SQLiteConnection file(UserSaveManager::GetSavePath());
        SQLiteDataReader check = file.ExecuteReader("PRAGMA integrity_check");
        ASSERT_TRUE(check.Read());
        EXPECT_EQ(check.GetText(0), "ok");
    }
    UserSaveManager::OpenUserSave();
    const std::string dollar = CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
    // The -1 keeps a missing dollar row from passing for an empty wallet.
    std::int64_t sales = 0, wallet = -1;
    for (const FinancialOperationRow& row : Records()) {
        if (row.CurrencyId == dollar) sales += row.Value;
    }
    for (const CurrencyRow& row : Saved<CurrencyTable>().FetchCurrencies()) {
        if (row.Id == dollar) wallet = row.Value;
    }
    EXPECT_GT(sales, 0) << "the frames before the disk was full are kept";
    // The starting amount has no sales record, so it is taken off first: three kept frames would
    // give 1500 on both sides.
    EXPECT_EQ(wallet - CurrencyManager::GetInfo(CurrencyType::Dollar)->InitialValue(), sales);
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
