#pragma once
// A service task of the maintenance window (backup, restore) run in the
// worker process (ServiceProcess): its non-empty lines go to `status`, and
// `cancelled` is asked after each and while none comes; true stops the task
// and raises EUserCanceled with `cancelText`. What the task reports raises
// the engine's EIBError.

#include <QString>
#include <functional>

class TIBCustomService;

void RunMaintenanceTask(const TIBCustomService& service, const std::function<void(const QString&)>& status,
                        const std::function<bool()>& cancelled, const QString& cancelText);
