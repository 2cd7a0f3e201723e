/*
 * Runs named states through callbacks, holding the active and pending states as indices into one
 * list. SwitchState only records a request, and Update carries it out before running the active
 * state's update callback, so callbacks fire only from inside Update.
 */
#include "framework/messaging/StateHandler.h"

#include <utility>

#include "framework/text/TextUtility.h"

namespace framework {

void StateHandler::AddState(std::string_view name, Callback stateEnterCB, Callback stateLeaveCB,
                            Callback stateUpdateCB) {
    m_States.push_back(Entry{std::string(name), std::move(stateEnterCB), std::move(stateLeaveCB),
                             std::move(stateUpdateCB)});
}

void StateHandler::SwitchState(std::string_view name) {
    // Cleared before the search, so a name that matches nothing also drops an earlier request.
    m_NextState = k_None;
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        if (text::EqualsIgnoreCase(m_States[i].stateName, name)) {
            m_NextState = i;
            return;
        }
    }
}

void StateHandler::Update() {
    if (m_NextState != k_None) {
        if (m_ActiveState != k_None) {
            const Callback& leave = m_States[m_ActiveState].stateLeaveCB;
            if (leave) {
                leave();
            }
        }
        // Read again: a switch requested inside the leave callback wins.
        m_ActiveState = m_NextState;
        // Cleared before the enter callback runs, so a switch requested there stays pending until
        // the next Update.
        m_NextState = k_None;
        // The leave callback can cancel the switch by naming an unknown state; then no state is
        // active and both callbacks below are skipped.
        if (m_ActiveState != k_None) {
            const Callback& enter = m_States[m_ActiveState].stateEnterCB;
            if (enter) {
                enter();
            }
        }
    }
    if (m_ActiveState != k_None) {
        const Callback& update = m_States[m_ActiveState].stateUpdateCB;
        if (update) {
            update();
        }
    }
}

std::string_view StateHandler::activeStateName() const {
    return m_ActiveState == k_None ? std::string_view{} : m_States[m_ActiveState].stateName;
}

std::string_view StateHandler::nextStateName() const {
    return m_NextState == k_None ? std::string_view{} : m_States[m_NextState].stateName;
}

}  // namespace framework
