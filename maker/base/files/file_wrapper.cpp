/*
 * Carries each file operation from the caller to a worker and its result back to the main thread.
 * Run wraps the task in a shared object and starts a routine, which queues the job under its path
 * and then polls. The worker runs the body, marks the task as ended and starts the next job of
 * that path. The routine sees the mark and calls the callback.
 */
#include "maker/base/files/file_wrapper.hpp"

#include "engine/storage/files.hpp"
#include "maker/base/startup/sole_instance.hpp"

#include <memory>

namespace quillora {
namespace {

using engine::Files;

void Start(TaskQueues::Task task) {
    engine::Workers::Run(std::move(task.job), std::move(task.done));
}

void Deliver(const FileData& task) {
    if (task.read_callback) {
        // After a failure the contents hold the error's description, so the reader gets an empty
        // text in its place.
        task.read_callback(task.code, task.code == FileTaskCode::Success ? task.contents : std::string());
    } else if (task.write_callback) {
        task.write_callback(task.code);
    }
}

/// Errors of the file system end as the task's code, with their description in place of the contents.
void Settle(FileData& task, bool succeeded, std::string error) {
    task.code = succeeded ? FileTaskCode::Success : FileTaskCode::Error;
    if (!succeeded) {
        task.contents = std::move(error);
    }
}

void Read(FileData& task) {
    if (!Files::Exists(task.path)) {
        task.contents = "File not found";
        task.code = FileTaskCode::FileNotFound;
        return;
    }
    std::string error;
    std::optional<std::string> text = Files::Read(task.path, &error);
    // Set before Settle, which overwrites the contents with the error if there was no text.
    task.contents = text.value_or("");
    Settle(task, text.has_value(), std::move(error));
}

void Write(FileData& task) {
    std::string error;
    const bool written = Files::Replace(task.path, task.contents, &error);
    Settle(task, written, std::move(error));
}

void Append(FileData& task) {
    std::string error;
    const bool written = Files::Append(task.path, task.contents, &error);
    Settle(task, written, std::move(error));
}

} // namespace

void FileWrapper::OnCreate() {
    BecomeSoleInstance(instance, *this);
}

void FileWrapper::Run(FileData task, TaskBody body) {
    if (task.path.empty()) {
        task.code = FileTaskCode::FileNotFound;
        task.contents.clear();
        // Here the callback runs inside the caller's own call, before Run returns.
        return Deliver(task);
    }
    // The job and the routine each hold a share, so the data lasts until both have let go of it.
    auto pending = std::make_shared<PendingTask>();
    pending->data = std::move(task);
    // Before the first scene there is no component yet; the process then keeps the routine.
    const engine::Owner owner = instance ? engine::Owner(*instance) : engine::Owner::Process();
    engine::StartAsync(owner, PollOperation(std::move(pending), std::move(body)));
}

engine::Routine FileWrapper::PollOperation(std::shared_ptr<PendingTask> task, TaskBody body) {
    AddTaskToList(task, std::move(body));
    while (!task->ended) {
        co_await engine::NextFrame();
    }
    Deliver(task->data);
}

void FileWrapper::AddTaskToList(const std::shared_ptr<PendingTask>& task, TaskBody body) {
    const TaskQueues::Task run{.job = [task, body = std::move(body)] {
        try {
            body(task->data);
        } catch (const std::exception& error) {
            // An exception has to end here as an error. If it escaped, the mark below would not be
            // set, the routine would poll forever and the later tasks of the path would not start.
            Settle(task->data, false, error.what());
        }
        // Set only after the body has finished with the data, because the main thread may read the
        // result as soon as it sees the mark. From then on both sides only read.
        task->ended = true;
        OnOperationEnded(task->data.path);
    }};
    // True means that nothing else of this path is running. Of a write and a read asked for in
    // turn, the write starts here and the read waits until OnOperationEnded takes it from the
    // queue.
    if (pending_operations.Add(task->data.path, run)) {
        Start(run);
    }
}

void FileWrapper::OnOperationEnded(const std::string& path) {
    if (std::optional<TaskQueues::Task> next = pending_operations.Finish(path)) {
        Start(std::move(*next));
    }
}

void FileWrapper::ReadFileAsync(const std::string& path, OnFileReadCallback callback) {
    Run({.path = path, .read_callback = std::move(callback)}, Read);
}

void FileWrapper::WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    Run({.path = path, .contents = std::move(contents), .write_callback = std::move(callback)}, Write);
}

void FileWrapper::AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    Run({.path = path, .contents = std::move(contents), .write_callback = std::move(callback)}, Append);
}

void FileWrapper::WriteProduced(const std::string& path, std::function<std::string()> produce,
                                OnFileSavedCallback callback) {
    const auto write = [produce = std::move(produce)](FileData& task) {
        // The text is produced inside the queued body, so the conversion runs on the worker too,
        // and an exception from it becomes the task's error.
        task.contents = produce();
        // Empty text stands for an object that gave nothing; returning without Write keeps the
        // existing file from being emptied.
        if (task.contents.empty()) {
            task.code = FileTaskCode::Error;
        } else {
            Write(task);
        }
    };
    Run({.path = path, .write_callback = std::move(callback)}, write);
}

} // namespace quillora
