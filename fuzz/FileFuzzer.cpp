// Any bytes as one of the files that the game reads: a packaged file, laid over the content, or a file of the writable
// folder. The first byte picks the reader from the table below; the rest is the file. What was read is then drawn in
// one frame where the game would draw it, and a table that stays loaded is read again from the real file.

#include <fstream>
#include <functional>

#include "FuzzedGame.h"
#include "battle/BattleCtrl.h"
#include "battle/SkillEffectCtrl.h"
#include "core/FileManager.h"
#include "core/Inventory.h"
#include "core/Process.h"
#include "core/SavedFile.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptFile.h"
#include "toolkit/Font.h"
#include "toolkit/Graphics.h"

namespace {

using fuzz::FuzzedGame;

enum Place { kPackaged, kSaved };
// A table that stays loaded serves the later inputs too, so it must be restored after the run. The
// others are read for one input alone.
enum Loading { kForTheFrame, kStaysLoaded };

struct Reader {
    Place place;
    const char* file;  // what the bytes stand for
    Loading loading;
    void (*read)();
};

constexpr int kEffect = 83;
constexpr Point kSomewhere{300, 200};

// What the next frame draws.
std::function<void()> g_Drawing;

class DrawingScreen : public IProcess {
public:
    void Draw() override {
        // Several readers leave nothing to draw, and calling an empty std::function throws.
        if (g_Drawing) g_Drawing();
    }
};

void DrawSheet() {
    g_Grp->LoadSprite(SPR_BATTLE_T, "ui/battle_t_k");
    // Runs later, inside the frame, so the number of frames is asked of the sheet that was just
    // loaded.
    g_Drawing = [] {
        for (int frame = 0; frame < g_Grp->GetTotalAni(SPR_BATTLE_T); ++frame) {
            g_Grp->SpriteBlt(SPR_BATTLE_T, frame, kSomewhere.x, kSomewhere.y);
            g_Grp->SpriteBlt(SPR_BATTLE_T, frame, kSomewhere.x, kSomewhere.y, 255, 255, 255, 128, 45);
        }
    };
}

void DrawEffect() {
    // Shared, because the effect must outlive this function until the frame is drawn, and
    // std::function needs a callable that can be copied. Clearing g_Drawing frees it.
    auto effect = std::make_shared<SkillAnimation>();
    effect->Load(kEffect);
    g_Drawing = [effect] {
        for (int frame = 0; frame < std::ssize(effect->frames); ++frame)
            effect->DrawFrame(frame, kSomewhere, true, 200);
    };
}

void DrawLayout() {
    auto map = std::make_shared<CWorldMap>();
    g_Drawing = [map] { map->Draw(); };
}

void LookUpTexts() {
    g_Font->LoadTextFiled("text.dat");
    g_Font->GetString(1);
}

void ReadList() {
    _LISTDATA list;
    g_Util->LoadListData(&list, "list.txt");
    // Goes one step beyond the list at both ends: with a count of 3 the indexes are -1, 0, 1, 2
    // and 3.
    for (int index = -1; index <= list.count; ++index) g_Util->GetParseValue(&list, index);
}

void DrawNotice() {
    g_Grp->LoadImage_DownLoads(IMG_NOTICE_DL, kNoticeFile);
    g_Drawing = [] { g_Grp->DrawImage(ImageAt(IMG_NOTICE_DL), kSomewhere.x, kSomewhere.y); };
}

void DrawPicture() {
    auto picture = std::make_shared<Picture>(g_Grp->LoadImage("born"));
    g_Drawing = [picture] { g_Grp->DrawImage(*picture, kSomewhere.x, kSomewhere.y); };
}

// The first byte of an input, modulo the 15 entries, is an index into this table: 17 gives 2, the
// item table. Inserting or moving entries changes which file a stored input stands for.
const Reader kReaders[] = {
    {kPackaged, "unit_e.unt", kStaysLoaded, [] { g_UnitInfo->LoadUnitInfo(true); }},
    {kPackaged, "skill_e.skl", kStaysLoaded, [] { g_UnitInfo->LoadSkillInfo(true); }},
    {kPackaged, "item/item_e.itm", kStaysLoaded, [] { g_Inventory->ReloadItemData(); }},
    {kPackaged, "ui/battle_t_e.ani", kForTheFrame, DrawSheet},
    {kPackaged, "skill/effect/83/83.eff", kForTheFrame, DrawEffect},
    {kPackaged, "battle/1.btl", kForTheFrame, [] { CBattleCtrl().LoadBattleData("battle/1.btl"); }},
    {kPackaged, "tuto2_e.sct", kForTheFrame, [] { ReadScript("tuto2_e.sct"); }},
    {kPackaged, "build1.txt", kForTheFrame, DrawLayout},
    {kPackaged, "text.dat", kForTheFrame, LookUpTexts},
    {kPackaged, "list.txt", kForTheFrame, ReadList},
    {kPackaged, "deviceID.txt", kForTheFrame, [] { g_FileManager->LoadTestID(); }},
    {kPackaged, "born.png", kForTheFrame, DrawPicture},
    {kSaved, "info", kForTheFrame, [] { g_FileManager->LoadID(); }},
    {kSaved, "gamedata", kForTheFrame, [] { g_FileManager->LoadData(); }},
    {kSaved, kNoticeFile, kForTheFrame, DrawNotice},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    FuzzedGame::Get();
    // Has to follow the first Get(), whose constructor puts its own idle screen into g_Proc.
    g_Proc = std::make_unique<DrawingScreen>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzedGame& game = FuzzedGame::Get();
    game.Tidy();
    const Reader& reader = kReaders[data[0] % std::size(kReaders)];
    // An input of a single byte stands for an empty file.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    if (reader.place == kPackaged) {
        game.files.Put(reader.file, bytes);
    } else {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the reader opens it.
        std::ofstream(SavedFilePath(reader.file), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    }
    reader.read();
    game.Wait();

    // The drawing must last through Wait() and no longer. Left in place, it would hold on to this
    // input's objects and be drawn again for a later input whose reader sets none.
    g_Drawing = nullptr;
    if (reader.place == kPackaged) {
        game.files.Uncover(reader.file);
    } else {
        RemoveSavedFile(reader.file);
    }
    // Comes after Uncover, so that this second reading finds the real file. Without it, the
    // following inputs would run on the table made from these bytes.
    if (reader.loading == kStaysLoaded) reader.read();
    return 0;
}
