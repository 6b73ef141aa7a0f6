// The English messages users see for the transport's error codes, as the product states them.
export const MESSAGES = {
  FORBIDDEN: 'You don’t have permission to do this. Ask your clinic administrator if you need it.',
  RATE_LIMITED: 'Too many requests. Wait a moment and try again.',
  SERVICE_UNAVAILABLE: 'The server is busy right now. Wait a moment and try again.',
  INTERNAL: 'The server couldn’t finish this. Try again in a moment. If it keeps happening, contact Corvane support.',
  NETWORK: 'Can’t reach the server. Check your connection and try again.',
  UNKNOWN: 'This didn’t go through. Try again. If it keeps happening, contact Corvane support.',
};
