// zeb-icms-backup: the worker process in which the program runs the engine's
// service tasks: the automatic backup, and the backup, restore and repair of
// the maintenance window (see platform/db/ServiceProcess.h). Its request
// comes on standard input, its records go out on descriptor 3.

#include "platform/db/ServiceWorker.h"

#include <unistd.h>

int main() {
    ServiceWorker::Run(STDIN_FILENO, 3);
}
