#include "maker/base/files/file_wrapper.hpp"

#include "engine/storage/files.hpp"

#include <map>

namespace quillora {
namespace {

using engine::Files;

struct PathQueue {
    engine::SerialQueue tasks;
    int pending = 0;
};

std::map<std::string, PathQueue> pending_operations;

void AddTaskToList(const std::string& path, std::function<FileTaskCode()> task, OnFileSavedCallback callback) {
    const auto report = [callback = std::move(callback)](FileTaskCode code) {
        if (callback) {
            callback(code);
        }
    };
    if (path.empty()) {
        return report(FileTaskCode::FileNotFound);
    }
    const auto code = std::make_shared<FileTaskCode>(FileTaskCode::Error);
    const auto onOperationEnded = [path, code, report] {
        if (--pending_operations[path].pending == 0) {
            pending_operations.erase(path);
        }
        report(*code);
    };
    PathQueue& queue = pending_operations[path];
    ++queue.pending;
    queue.tasks.Run([code, task = std::move(task)] { *code = task(); }, onOperationEnded);
}

FileTaskCode CodeOf(bool succeeded) {
    return succeeded ? FileTaskCode::Success : FileTaskCode::Error;
}

} // namespace

void FileWrapper::ReadFileAsync(const std::string& path, OnFileReadCallback callback) {
    const auto text = std::make_shared<std::optional<std::string>>();
    const auto read = [path, text] {
        *text = Files::Read(path);
        return Files::Exists(path) ? CodeOf(text->has_value()) : FileTaskCode::FileNotFound;
    };
    AddTaskToList(path, read,
                  [text, callback = std::move(callback)](FileTaskCode code) { callback(code, text->value_or("")); });
}

void FileWrapper::WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    const auto write = [path, contents = std::move(contents)] { return CodeOf(Files::Replace(path, contents)); };
    AddTaskToList(path, write, std::move(callback));
}

void FileWrapper::AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    const auto append = [path, contents = std::move(contents)] { return CodeOf(Files::Append(path, contents)); };
    AddTaskToList(path, append, std::move(callback));
}

void FileWrapper::WriteProduced(const std::string& path, std::function<std::string()> produce,
                                OnFileSavedCallback callback) {
    const auto write = [path, produce = std::move(produce)] {
        const std::string contents = produce();
        return contents.empty() ? FileTaskCode::Error : CodeOf(Files::Replace(path, contents));
    };
    AddTaskToList(path, write, std::move(callback));
}

} // namespace quillora
