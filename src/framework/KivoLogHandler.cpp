#include "framework/KivoLogHandler.h"

#include "framework/GameLog.h"
#include "framework/threading/MainThread.h"

namespace tuvo {

void KivoLogHandler::RegisterMe() { Log::SetFaultListener(&OnFault); }

void KivoLogHandler::HandleException(const std::string& message, const std::exception& error) {
    if (MainExecutor) MainExecutor->RunOnMainThread([message] { OnFault(message); });
    GameLog::Error(error, message);
}

// A fault's message begins with where it happened; there is no stack trace beyond that.
void KivoLogHandler::OnFault(std::string_view message) {
    if (IsExceptionAlreadyDispatched.exchange(true)) return;
    GameLog::Error("{0} with message: '{1}' and stack trace: <{2}>", "Exception", message, "");
}

}  // namespace tuvo
