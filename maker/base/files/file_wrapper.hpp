#pragma once

#include "engine/core/workers.hpp"
#include "engine/scene/component.hpp"
#include "engine/storage/record.hpp"
#include "maker/base/files/task_queues.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace quillora {

enum class FileTaskCode { NotCompleted, Success, FileNotFound, Error };

using OnFileSavedCallback = std::function<void(FileTaskCode)>;
using OnFileReadCallback = std::function<void(FileTaskCode, const std::string& text)>;

/// One file task. Its body touches nothing else, and its callback gets the result on the main thread.
struct FileData {
    /// Also the key of the task's queue.
    std::string path;
    /// What a write or append writes; after a read the file's text, and after a failure the error's description.
    std::string contents;
    FileTaskCode code = FileTaskCode::NotCompleted;
    OnFileSavedCallback write_callback;
    OnFileReadCallback read_callback;
};

/// Whole-file reads and writes in the background. Those of one path run in the order asked for, and callbacks run on
/// the main thread in a later frame; only an empty path is refused at once. No folder is created. A persistent
/// component of the first scene runs the routines that wait for the results; its operations are static.
class FileWrapper final : public engine::Component {
public:
    /// The first one created; a later copy destroys its node.
    static inline engine::Ref<FileWrapper> instance;
    /// The paths with work, each with its tasks in order; the head of a queue is the task that runs.
    static inline TaskQueues pending_operations;

    static void ReadFileAsync(const std::string& path, OnFileReadCallback callback);
    /// A write that fails leaves the file as it was.
    static void WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback = {});
    static void AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback = {});

    /// An object that converts to nothing, such as an empty optional, is an `Error`, and the file stays as it was.
    template <class T>
    static void Serialize(const std::string& path, T object, OnFileSavedCallback callback = {}) {
        WriteProduced(
            path,
            [object = std::move(object)] {
                const engine::Json json = engine::ToJson(object);
                return json.IsNull() ? std::string() : json.Dump();
            },
            std::move(callback));
    }

    /// The callback gets none if the file cannot be read or does not parse.
    template <class T>
    static void Deserialize(const std::string& path, std::function<void(std::optional<T>)> callback) {
        ReadFileAsync(path, [callback = std::move(callback)](FileTaskCode code, const std::string& text) {
            if (code != FileTaskCode::Success) {
                return callback(std::nullopt);
            }
            const auto object = std::make_shared<std::optional<T>>();
            engine::Workers::Run([object, text] { *object = engine::ParseRecord<T>(text); },
                                 [object, callback] { callback(std::move(*object)); });
        });
    }

    void OnCreate() override;

private:
    using TaskBody = std::function<void(FileData&)>;
    /// A task and whether its body has ended, which the polling routine looks at once a frame.
    struct PendingTask {
        FileData data;
        std::atomic<bool> ended = false;
    };

    /// Refuses an empty path at once; otherwise queues the task and hands its result to the callback once it ended.
    static void Run(FileData task, TaskBody body);
    static engine::Routine PollOperation(std::shared_ptr<PendingTask> task, TaskBody body);
    /// Runs the task after those of its path that came before it.
    static void AddTaskToList(const std::shared_ptr<PendingTask>& task, TaskBody body);
    /// On the thread that ended a task: starts the next of its path.
    static void OnOperationEnded(const std::string& path);
    static void WriteProduced(const std::string& path, std::function<std::string()> produce,
                              OnFileSavedCallback callback);
};

} // namespace quillora
