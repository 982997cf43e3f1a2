/*
 * Runs the content compiler from the command line. The options go into one Pack, and Compile comes
 * first; the contact sheet, if asked for, is drawn from that same Pack afterwards. Mistakes from
 * both steps end in one list on stderr, and a single one makes the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "pack/Contact.h"
#include "pack/Files.h"
#include "pack/Pack.h"

namespace {

// Prints at most once per tenth: of 200 files, 19 done gives 0 and stays silent, 20 gives 1 and
// prints. Pack::Run calls it with the pack's mutex held, which also guards `shown`.
void ShowProgress(int done, int total) {
    constexpr int kSteps = 10;
    static int shown = 0;
    if (done * kSteps / total <= shown) return;
    shown = done * kSteps / total;
    std::printf("-- content: %d of %d files\n", done, total);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    pack::Options options;
    std::string contact, output = "contact.png";
    CLI::App app("Compiles the text sources of content/ into the game's packaged files.");
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.content, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--assets", options.assets, "Where the packaged files go");
    app.add_option("--cache", options.cache, "Where finished work is kept")->envname("EMBERKEEP_PACK_CACHE");
    app.add_option("--only", options.only, "Make only the files whose packaged name starts like this");
    app.add_option("--contact", contact, "Draw an overview of a sheet, a folder or a pattern such as 'unit/*_stand'");
    app.add_option("--output", output, "Where the overview goes");
    CLI11_PARSE(app, argc, argv);

    if (options.only.empty()) options.only = contact.substr(0, contact.find_first_of("*?["));
    // The total also counts files that `only` leaves out, so a limited run would not reach it.
    if (options.only.empty()) options.progress = ShowProgress;
    pack::Pack pack(options);
    pack::Report report = pack.Compile(pack::Module::All());
    try {
        if (!contact.empty()) pack::WriteFile(output, pack::ContactSheet(pack, options.assets, contact).ToPng());
    } catch (const pack::Error& error) {
        report.errors.emplace_back(error.what());
    }
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("-- content: %d files, %d written, %d removed\n", report.files, report.written, report.removed);
    return report.errors.empty() ? 0 : 1;
}
