#pragma once
// The worker process's side of a service task run apart from the program
// (ServiceProcess).
//
// The request comes on `requestFd` as one frame (ServiceRequest::Frame); the
// channel then stays open, and its end is the program's request to stop: the
// program closed it, or the program is gone. SIGTERM, SIGINT and SIGHUP ask
// the same. Asked to stop, the worker ends at once, and so does it once its
// task is over: its engine keeps its lock files in a folder of its own
// (ServiceProcess), so nothing of its state can hold another process, and
// the engine keeps a database whole however its process ends. (An orderly
// shutdown of the engine instead would not be safer: with a task's thread
// still running or winding down, it can crash.)
//
// The task's records (ServiceRecord) go to `recordsFd` as they come: that it
// reached the service manager, each line of output, and its end.

class ServiceWorker {
public:
    static constexpr int DoneExit = 0;
    static constexpr int FailedExit = 1;
    static constexpr int StoppedExit = 3;

    // Runs the task and ends the process. Call before anything loads the
    // database client library, so that the signals above stay the worker's.
    [[noreturn]] static void Run(int requestFd, int recordsFd);
};
