/*
 * Sends and receives frames over one socket. Receiving is a chain: Start offers the reader's room
 * to the socket, and OnReceived feeds the reader, which gets the message queue to fill, and calls
 * Start again until something ends the stream. The lock is recursive because OnReceived calls
 * Start and Close while holding it.
 */
#include "services/gm_link/tcp_stream.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace zambro::GM_TOOL {

CSharpTcpStream::CSharpTcpStream(std::unique_ptr<net::TcpSocket> socket) : m_socket(std::move(socket)) {}

CSharpTcpStream::~CSharpTcpStream() { Close(); }

void CSharpTcpStream::Start() {
  const std::scoped_lock lock(mLock);
  if (mIsOpen) m_socket->Receive(mReader.Room(), [this](size_t count) { OnReceived(count); });
}

void CSharpTcpStream::OnReceived(size_t count) {
  const std::scoped_lock lock(mLock);
  // A count of zero, or a refusal by the reader, closes the stream for good.
  if (mIsOpen && count > 0 && mReader.DoRecv(count, m_msgqueue)) {
    Start();
  } else {
    Close();
  }
}

bool CSharpTcpStream::Connected() const {
  const std::scoped_lock lock(mLock);
  return mIsOpen;
}

bool CSharpTcpStream::Peek() {
  const std::scoped_lock lock(mLock);
  // The previous message is dropped even when none follows. True means only that the stream is
  // open, so the caller must test TopMsg as well.
  mTopMsg.reset();
  if (!m_msgqueue.empty()) {
    mTopMsg = std::move(m_msgqueue.front());
    m_msgqueue.pop();
  }
  return mIsOpen;
}

void CSharpTcpStream::SendText(std::string_view t, std::string_view affix, int32_t affix_index,
                               int32_t affix_size) {
  // With 10 bytes and index 4, a size of 6 passes and 7 throws. Subtracting the index, instead of
  // adding it to the size, avoids an overflow.
  if (affix_index < 0 || affix_index > std::ssize(affix) || affix_size > std::ssize(affix) - affix_index) {
    throw std::out_of_range("TCPStream : the binary part lies outside its array");
  }
  SendRaw(MakeSendData(t, affix.substr(affix_index, affix_size < 0 ? affix.size() : affix_size)));
}

void CSharpTcpStream::SendRaw(std::string data) {
  const std::scoped_lock lock(mLock);
  if (mIsOpen) m_socket->Send(std::move(data));
}

void CSharpTcpStream::Close() {
  const std::scoped_lock lock(mLock);
  // Only the first call gets past this, so the destructor may follow an explicit Close.
  if (!std::exchange(mIsOpen, false)) return;
  m_socket->Close();
  m_msgqueue = {};
}

}  // namespace zambro::GM_TOOL
