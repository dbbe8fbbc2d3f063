#include "core/maintenance/MaintenanceTask.h"

#include "platform/db/ServiceProcess.h"
#include "platform/db/ServiceRequest.h"
#include "zip/ZipExceptions.h"

void RunMaintenanceTask(const TIBCustomService& service, const std::function<void(const QString&)>& status,
                        const std::function<bool()>& cancelled, const QString& cancelText) {
    ServiceProcess task(ServiceRequest::Of(service));
    const auto shown = [&](const QString& line) {
        if (!line.isEmpty() && status)
            status(line);
    };
    if (!task.Run(shown, [&] { return !(cancelled && cancelled()); }))
        throw EUserCanceled(cancelText);
}
