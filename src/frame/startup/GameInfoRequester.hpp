#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/reflect/Arguments.hpp"

#include <any>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The start-up request batch: for each row of the table RequestInterfaceList it calls, by class
// name, the request family's "SendReq" (or "GetDefaultAck" for a player who registered in this
// launch while the constant "isNewUserDirectEnterLevel" is on), waits for the rows'
// acknowledgements and then runs GameManager.GetInfoFinish.
//
// The batch ends only when every distinct acknowledgement name of the table has arrived once with
// success; a repeated acknowledgement counts once. A failed acknowledgement (payload false, or an
// activity record whose result is false), a class or operation outside the request families, or
// a call that fails stops the batch: its listeners go and the network-error window opens, whose
// confirm runs the batch again. Main thread only.
class GameInfoRequester final {
public:
    // Init, then StartReq.
    static void Request();
    // Forgets the last batch and takes the rows of the table.
    static void Init();
    // Registers for every acknowledgement, then calls each row's family in table order.
    static void StartReq();
    // Calls the static operation `methodName` of the request family `className`. Names outside
    // the fixed list of request families and their two operations are refused. A refused or
    // missing class or operation is logged ("Class Not Exist" / "Method Not Exist", then the
    // class name followed by " Is Wrong" as an error) and thrown as Engine::InvokeError.
    static std::any GetAndExecuteMethod(
        const std::string& className, const std::string& methodName, Engine::Arguments parameters);

    // Distinct acknowledgements counted so far in the current batch.
    static int AckCount();

private:
    void RequsetFinish(const std::string& ackName, const std::any& message);
    void FinishReq();
    void Fail();
    void RemoveListeners();

    std::vector<std::pair<std::string, std::string>> ReqList; // (className, ackName) in table order
    std::set<std::string> _acked;
    std::vector<std::pair<std::string, Engine::MessageBus::ListenerId>> _listeners;
    // Bumped by every Init: a call returning into a batch that has ended stops its walk.
    int _batch = 0;
    bool _ended = false;
};
