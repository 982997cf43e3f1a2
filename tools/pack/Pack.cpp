/*
 * Collects jobs from the modules, runs them on several threads and keeps the assets folder in step
 * with the result. Modules call the Add methods, which record paths and jobs under one mutex. Once
 * all modules have ended, Run takes each job's files from the cache or makes them, and writes
 * those that changed. UpdateManifest comes last, because it removes listed files whose paths no
 * job has claimed. A step that fails leaves its message in the report, and the others go on.
 */
#include "pack/Pack.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "pack/Files.h"
#include "pack/Svg.h"

namespace pack {
namespace {

// Part of every cache key. Raise it when the same SVG text would give other bytes.
constexpr char kRevision[] = "1\n";
// Lists what the compiler wrote, so that it never removes anything else.
constexpr char kManifest[] = "/.manifest";

// A local static is built on first use, so a Module constructed during static initialisation of
// another file finds the list ready.
std::vector<Module>& Registry() {
    static std::vector<Module> modules;
    return modules;
}

// Returns only when the work is done, as each jthread joins when `workers` is destroyed; `next` is
// declared before it and so outlives the threads. An exception that leaves a thread ends the
// program, so Compile wraps its steps in Attempt.
void InParallel(size_t count, const std::function<void(size_t)>& step) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
        workers.emplace_back([&] {
            for (size_t index; (index = next++) < count;) step(index);
        });
    }
}

std::string SheetKey(const std::vector<FrameTable>& tables) {
    std::string key;
    for (const FrameTable& table : tables) {
        key += "table\n";
        for (const Frame& f : table.frames) {
            // The length before the SVG text shows where it ends, so neighbouring frames cannot
            // run together into the key of another sheet. Names and origins stay out, since they
            // do not alter the bytes.
            key += svg::Format("{} {} {} {} {} {}\n", f.width, f.height, f.hotX, f.hotY, f.trim, f.svg.size());
            if (f.indexed) key += "indexed\n";
            key += f.svg;
        }
    }
    return key;
}

}  // namespace

Module::Module(const char* name, void (*compile)(Pack&)) : name(name), compile(compile) { Registry().push_back(*this); }

const std::vector<Module>& Module::All() { return Registry(); }

void Pack::AddPicture(const std::string& name, int width, int height, std::string svg, std::string origin) {
    // Key and make share this text through the pointer, so a copied job does not copy the SVG.
    const auto text = std::make_shared<const std::string>(std::move(svg));
    const Place place{origin.empty() ? name : origin};
    const auto make = [=] {
        try {
            Bitmap bitmap(width, height);
            bitmap.DrawSvg(*text);
            return std::vector{bitmap.ToPng()};
        } catch (const Error& error) {
            place.Fail(error.what());
        }
    };
    Add({{name + ".png"}, [=] { return svg::Format("picture {} {}\n", width, height) + *text; }, make});
}

void Pack::AddSheet(const std::string& name, std::vector<Frame> frames) {
    std::vector<FrameTable> tables;
    tables.push_back({name, std::move(frames)});
    AddSheet(name, std::move(tables));
}

void Pack::AddSheet(const std::string& picture, std::vector<FrameTable> tables) {
    // The picture first, then the tables in order: BuildSheet answers in the same order, and Run
    // pairs files with paths by index.
    std::vector<std::string> files{picture + ".png"};
    for (const FrameTable& table : tables) {
        files.push_back(table.name + ".ani");
        // Released at the end of each turn. Add locks the same mutex, which a thread may not lock
        // twice.
        const std::lock_guard lock(mutex);
        SheetIndex& index = sheets[table.name] = {picture};
        for (const Frame& frame : table.frames) index.frameNames.push_back(frame.name);
    }
    const auto shared = std::make_shared<const std::vector<FrameTable>>(std::move(tables));
    Add({files, [=] { return SheetKey(*shared); }, [=] { return BuildSheet(*shared); }});
}

void Pack::AddFile(const std::string& path, std::string bytes) {
    Add({{path}, nullptr, [bytes = std::move(bytes)] { return std::vector{bytes}; }});
}

void Pack::AddJob(const std::string& path, std::string key, std::function<std::string()> make) {
    // With the path in the key, two jobs given equal keys still have separate cache entries.
    Add({{path},
         [key = path + "\n" + std::move(key)] { return key; },
         [make = std::move(make)] { return std::vector{make()}; }});
}

void Pack::Add(Job job) {
    const std::lock_guard lock(mutex);
    bool wanted = false;
    // Paths are recorded even when `only` leaves the job out; otherwise UpdateManifest would
    // remove their files. One matching path is enough to make the whole job.
    for (const std::string& path : job.paths) {
        if (!paths.insert(path).second) {
            report.errors.push_back(path + ": is made twice");
            return;
        }
        wanted |= path.starts_with(options.only);
    }
    if (wanted) jobs.push_back(std::move(job));
}

void Pack::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        report.errors.emplace_back(error.what());
    }
}

void Pack::Run(const Job& job) {
    std::vector<std::string> files;
    bool built = false;
    if (job.key) {
        const CacheEntry entry(options.cache, kRevision + job.key());
        files = entry.Load();
        // Anything but one file per path counts as a miss.
        built = files.size() != job.paths.size();
        if (built) entry.Store(files = job.make());
    } else {
        files = job.make();
    }
    int written = 0;
    for (size_t i = 0; i < files.size(); ++i) written += WriteIfChanged(options.assets + "/" + job.paths[i], files[i]);

    const std::lock_guard lock(mutex);
    report.files += static_cast<int>(files.size());
    report.built += built;
    report.written += written;
    if (built && options.progress) options.progress(report.files, static_cast<int>(paths.size()));
}

void Pack::UpdateManifest() {
    const std::string manifest = options.assets + kManifest;
    // After a mistake, a file that nothing made this time may still be wanted.
    const bool complete = report.errors.empty();
    if (std::filesystem::exists(manifest)) {
        for (const Line& line : ReadLines(manifest)) {
            // Say the manifest lists a and b, and only a is claimed now. Normally b is removed;
            // after a mistake it stays on disk and in the new listing, so a later clean run can
            // still remove it.
            if (!complete) paths.insert(line.text);
            if (!paths.contains(line.text)) report.removed += std::filesystem::remove(options.assets + "/" + line.text);
        }
    }
    std::string listing;
    for (const std::string& path : paths) listing += path + "\n";
    WriteIfChanged(manifest, listing);
}

Report Pack::Compile(const std::vector<Module>& modules) {
    // The modules must all end before the jobs start: Run reads `jobs` without the lock, and the
    // number of paths is the progress total.
    InParallel(modules.size(), [&](size_t i) { Attempt([&] { modules[i].compile(*this); }); });
    InParallel(jobs.size(), [&](size_t i) { Attempt([&] { Run(jobs[i]); }); });
    Attempt([&] { UpdateManifest(); });
    // Threads finish in varying order. Sorting makes the output steady and puts equal messages
    // side by side for unique.
    std::ranges::sort(report.errors);
    report.errors.erase(std::unique(report.errors.begin(), report.errors.end()), report.errors.end());
    return report;
}

}  // namespace pack
