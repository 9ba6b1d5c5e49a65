/*
 * Skips a baking step whose inputs and outputs are unchanged. RunIfStale compares a fingerprint of
 * the inputs with the receipt of the last run and checks that the listed outputs exist. Otherwise
 * it runs the step, removes outputs that are no longer written and stores a new receipt.
 */
#include "tools/bake/step.hpp"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// What a step's last run saw and wrote.
struct Receipt {
    std::string fingerprint;
    std::set<std::string> outputs;
};

// Size and time stand in for the content, so touching a file makes its step stale.
std::string Describe(const fs::path& file) {
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

std::string Fingerprint(const Step& step, const Oven& oven) {
    // On Linux this is the running program, so a rebuilt tool bakes everything again.
    std::string listing = Describe("/proc/self/exe");
    for (const std::string& folder : step.inputs) {
        for (const std::string& source : oven.Sources(folder)) {
            listing += Describe(oven.ContentFolder() / source);
        }
    }
    return Digest(listing);
}

Receipt ReadReceipt(const fs::path& file) {
    Receipt receipt;
    std::ifstream in(file);
    std::getline(in, receipt.fingerprint);
    for (std::string line; std::getline(in, line) && !line.empty();) {
        receipt.outputs.insert(line);
    }
    return receipt;
}

void WriteReceipt(const fs::path& file, const Receipt& receipt) {
    WriteFile(file, fmt::format("{}\n{}\n", receipt.fingerprint, fmt::join(receipt.outputs, "\n")));
}

} // namespace

void RunIfStale(const Step& step, const fs::path& content, const fs::path& output) {
    Oven oven(content, output);
    const fs::path receiptFile = output / ".bake" / step.name;
    const Receipt last = ReadReceipt(receiptFile);
    const std::string fingerprint = Fingerprint(step, oven);
    const auto exists = [&](const std::string& name) { return fs::exists(output / name); };
    if (last.fingerprint == fingerprint && std::ranges::all_of(last.outputs, exists)) {
        return;
    }

    // A run that fails half way must not leave a receipt that vouches for its outputs.
    WriteReceipt(receiptFile, {"unfinished", last.outputs});
    step.run(oven);
    const Receipt current{fingerprint, oven.Written()};
    // Reached only after a successful run; until then, the unfinished receipt keeps the old names,
    // so that a later run can still remove them.
    for (const std::string& name : last.outputs) {
        if (!current.outputs.contains(name)) {
            fs::remove(output / name);
        }
    }
    WriteReceipt(receiptFile, current);
}

} // namespace bake
