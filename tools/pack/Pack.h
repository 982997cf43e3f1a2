// The content compiler. Modules turn sources into jobs; the pack runs the jobs whose result it has not seen before.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "pack/Sheet.h"
#include "pack/Source.h"

namespace pack {

struct Options {
    std::string content = "content";
    std::string assets = "build/assets";
    std::string cache = "build/pack-cache";
    std::string only;  // when given, only files whose packaged name starts with it are made
    std::function<void(int done, int total)> progress;
};

struct Report {
    std::vector<std::string> errors;
    int files = 0;
    int built = 0;  // jobs that the cache could not answer
    int written = 0;
    int removed = 0;
};

// What a contact sheet needs to know of a frame table.
struct SheetIndex {
    std::string picture;
    std::vector<std::string> frameNames;
};

class Pack;

// A kind of content. Each registers itself in its own file:  const Module kModule("sounds", CompileSounds);
// Modules run on every compile, side by side, so they only read sources and write SVG text or bytes.
struct Module {
    Module(const char* name, void (*compile)(Pack&));
    static const std::vector<Module>& All();

    const char* name;
    void (*compile)(Pack&);
};

class Pack {
public:
    explicit Pack(Options options) : options(std::move(options)) {}

    // The path of a file or folder of content/.
    std::string Source(const std::string& relative) const { return options.content + "/" + relative; }

    // Makes name.png. For `svg` and `origin` see Frame.
    void AddPicture(const std::string& name, int width, int height, std::string svg, std::string origin = {});
    // Makes name.png and name.ani.
    void AddSheet(const std::string& name, std::vector<Frame> frames);
    // Makes one picture and several frame tables that lie on it.
    void AddSheet(const std::string& picture, std::vector<FrameTable> tables);
    // `path` has its extension.
    void AddFile(const std::string& path, std::string bytes);
    // A costly file. `key` must change whenever the result would; `make` runs later, on any thread.
    void AddJob(const std::string& path, std::string key, std::function<std::string()> make);

    // Runs a step, and notes its mistake in place of giving up.
    void Attempt(const std::function<void()>& step);

    Report Compile(const std::vector<Module>& modules);
    const std::map<std::string, SheetIndex>& Sheets() const { return sheets; }

private:
    struct Job {
        std::vector<std::string> paths;
        std::function<std::string()> key;  // none for what is not worth caching
        std::function<std::vector<std::string>()> make;
    };

    void Add(Job job);
    void Run(const Job& job);
    void UpdateManifest();

    Options options;
    std::mutex mutex;
    std::vector<Job> jobs;
    std::set<std::string> paths;
    std::map<std::string, SheetIndex> sheets;
    Report report;
};

}  // namespace pack
