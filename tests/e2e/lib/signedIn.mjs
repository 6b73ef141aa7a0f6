// A signed-in page without going through the sign-in screen: the service e-mails the user a sign-in link through its
// test control, and the page opens that link as the user would from the e-mail. The suites about signing in keep
// using the screen (lib/signIn.mjs); every other suite starts here.

/** Opens the app in `page` signed in as `identifier` of the demo clinic; resolves once the link has been used. */
export async function openSignedIn(page, service, { identifier = 'owner' } = {}) {
  const sent = await fetch(`${service.url}/__test/login-link`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ companyLogin: 'demo', identifier }),
  });
  if (!sent.ok) throw new Error(`no sign-in link for ${identifier}: ${sent.status} ${await sent.text()}`);
  const { messages } = await service.outbox();
  const link = messages.filter((message) => message.link?.includes('/auth/link')).at(-1)?.link;
  if (!link) throw new Error(`the outbox holds no sign-in link for ${identifier}`);
  await page.goto(link.replace(/^https?:\/\/[^/]+/, service.url));
  await page.waitForURL((url) => url.pathname !== '/auth/link', { timeout: 15_000 });
}
