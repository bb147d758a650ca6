/*
 * Each job becomes an `Order`: a pointer to the job and a cache folder named by its fingerprint.
 * `fillAll` bakes the folders that do not exist yet on worker threads, `collect` gathers the files
 * of all orders into one `Products` map, and `publish` links them into the build folder. A full
 * bake also builds the zip packs from that map and clears out what the map does not name. A failed
 * job makes `fillAll` throw before anything is published.
 */
#include "bake/core/oven.h"

#include <fmt/core.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Output path, relative to the build folder, to the cached file.
using Products = std::map<Path, Path>;

std::string digest(std::string_view bytes)
{
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

/// Names the state of a job's inputs. Many jobs share inputs, so each is read once.
class Fingerprints {
public:
    explicit Fingerprints(const Sources& sources) : sources_(sources) {}

    std::string of(const Job& job)
    {
        // The core code counts as an input of every job, so a change there bakes everything again.
        std::string all = job.name + ofInput(sources_.code("core"));
        for (const Path& input : job.inputs)
            all += ofInput(input);
        return digest(all);
    }

private:
    const std::string& ofInput(const Path& input)
    {
        // Empty means not computed yet; a finished digest has 16 characters, even that of an empty
        // folder.
        std::string& known = known_[input];
        if (known.empty()) {
            // A file inside a folder adds its relative name, so renaming it changes the digest. An
            // input that is itself a file adds "." and its content.
            for (const Path& file : is_directory(input) ? filesBelow(input) : std::vector{input})
                known += file.lexically_relative(input).string() + digest(readFile(file));
            known = digest(known);
        }
        return known;
    }

    const Sources& sources_;
    std::map<Path, std::string> known_;
};

/// A job and the cache folder for its result.
struct Order {
    // Points into a `Jobs` vector, which must neither grow nor go away while the order is in use.
    const Job* job;
    Path entry;
};

// Bakes into a draft beside the entry and renames it once the job is done, so a half-made result
// never carries the entry's name. The process id keeps two bakes from sharing a draft.
void fill(const Order& order)
{
    const Path draft = fmt::format("{}.{}", order.entry.string(), getpid());
    fs::remove_all(draft);
    fs::create_directories(draft);
    order.job->run(Output(draft));

    // Another bake that shares the cache may have been quicker; its result is the same.
    std::error_code alreadyThere;
    fs::rename(draft, order.entry, alreadyThere);
    fs::remove_all(draft);
}

void fillAll(std::vector<Order> orders)
{
    std::erase_if(orders, [](const Order& order) { return exists(order.entry); });
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    std::size_t done = 0;
    std::string errors;

    const auto work = [&] {
        // The atomic counter hands each index to one worker, so no order is taken twice.
        for (std::size_t i = next++; i < orders.size(); i = next++) {
            const Order& order = orders[i];
            try {
                // Checked again, as another bake may have filled the entry since the list was
                // made.
                if (!exists(order.entry))
                    fill(order);
                const std::lock_guard lock(reporting);
                fmt::print("[{}/{}] baked {}\n", ++done, orders.size(), order.job->name);
                std::fflush(stdout);
            } catch (const std::exception& error) {
                // The error is only noted here, so the remaining jobs still run and one bake
                // reports every failure.
                const std::lock_guard lock(reporting);
                errors += fmt::format("{}{}: {}", errors.empty() ? "" : "\n", order.job->name, error.what());
            }
        }
    };
    {
        // The threads join when this scope ends, so `errors` is read below with no worker left to
        // change it.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
            workers.emplace_back(work);
    }
    if (!errors.empty())
        throw std::runtime_error(errors);
}

void collect(const std::vector<Order>& orders, Products& products)
{
    for (const Order& order : orders) {
        // Marks the entry as used today; `removeLeftovers` goes by this time, not by when the
        // entry was baked.
        fs::last_write_time(order.entry, fs::file_time_type::clock::now());
        for (const Path& file : filesBelow(order.entry)) {
            const Path name = file.lexically_relative(order.entry);
            if (!products.emplace(name, file).second)
                throw std::runtime_error(fmt::format("{}: {} is baked twice", order.job->name, name.string()));
        }
    }
}

/// The entries are pictures, compressed already, so they are stored. A fixed date keeps the bytes the same.
void writeZip(const Path& file, const Products& entries)
{
    constexpr std::time_t fixedDate = 1'700'000'000;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool sound = archive != nullptr;
    for (auto entry = entries.begin(); sound && entry != entries.end(); ++entry) {
        // The source file is read only in `zip_close`, so it must still exist then.
        const auto index = zip_file_add(archive, entry->first.c_str(),
                                        zip_source_file(archive, entry->second.c_str(), 0, 0), ZIP_FL_ENC_UTF_8);
        sound = index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
                zip_file_set_mtime(archive, index, fixedDate, 0) == 0;
    }
    if (!sound || zip_close(archive) != 0)
        throw std::runtime_error("cannot write " + file.filename().string());
}

void addPacks(Products& products, const Path& cache)
{
    std::map<Path, Products> packs;
    for (const auto& [name, file] : products)
        if (*name.begin() == "packs") {
            // "packs/part1/a/b.png" goes into the pack "part1" under the name "a/b.png".
            const Path pack = *std::next(name.begin());
            packs[pack].emplace(name.lexically_relative("packs" / pack), file);
        }

    Jobs jobs;
    // The orders keep pointers to these jobs, so the vector must not reallocate while it fills.
    jobs.reserve(packs.size());
    std::vector<Order> orders;
    for (const auto& [pack, entries] : packs) {
        const std::string name = pack.string() + ".zip";
        std::string content = name;
        // The cached path contains the fingerprint of the job that made the file, so it stands for
        // the content and no picture is read again.
        for (const auto& entry : entries)
            content += entry.second.string();
        jobs.push_back({name, {}, [name, &files = entries](const Output& out) { writeZip(out.hosted(name), files); }});
        orders.push_back({&jobs.back(), cache / digest(content)});
    }
    fillAll(orders);
    collect(orders, products);
}

void publish(const Products& products, const Path& out)
{
    for (const auto& [name, file] : products) {
        const Path target = out / name;
        std::error_code failed;
        if (fs::equivalent(file, target, failed))
            continue;
        fs::create_directories(target.parent_path());
        // A hard link cannot replace an existing file. Removing the name also leaves the older
        // cached file it may have linked to untouched.
        fs::remove(target);
        fs::create_hard_link(file, target, failed);
        // Hard links cannot cross file systems, so files from a cache on another one are copied.
        if (failed)
            fs::copy_file(file, target);
    }
}

// Needs the products of all jobs, packs included, or it would delete outputs that are still
// wanted. It must also follow `collect`, which renews the times of the entries in use.
void removeLeftovers(const Products& products, const OvenSettings& settings)
{
    for (const char* folder : {"resources", "host", "packs"})
        for (const Path& file : filesBelow(settings.out / folder))
            if (!products.contains(file.lexically_relative(settings.out)))
                fs::remove(file);

    const auto unusedSince = fs::file_time_type::clock::now() - std::chrono::days(7);
    for (const auto& entry : fs::directory_iterator(settings.cache)) {
        std::error_code gone;
        if (const auto used = entry.last_write_time(gone); !gone && used < unusedSince)
            fs::remove_all(entry, gone);
    }
}

} // namespace

void bakeAll(Jobs jobs, const OvenSettings& settings)
{
    // An empty `only` is found in every name, so all jobs stay. After this the vector must not
    // change, since the orders point into it.
    std::erase_if(jobs, [&](const Job& job) { return job.name.find(settings.only) == std::string::npos; });
    if (jobs.empty())
        throw std::runtime_error(fmt::format("no job's name contains \"{}\"", settings.only));
    fs::create_directories(settings.cache);

    Fingerprints fingerprints(settings.sources);
    std::vector<Order> orders;
    for (const Job& job : jobs)
        orders.push_back({&job, settings.cache / fingerprints.of(job)});
    fillAll(orders);

    Products products;
    collect(orders, products);
    if (settings.only.empty()) {
        addPacks(products, settings.cache);
        removeLeftovers(products, settings);
    }
    publish(products, settings.out);
}

} // namespace bake
