import { GoToSignIn } from './GoToSignIn';

/** A link that cannot be used: its message, then the way to sign-in. */
export function LinkProblemNote({ message }: { readonly message: string }) {
  return (
    <div className="alert alert--error" role="alert">
      <p>{message}</p>
      <GoToSignIn />
    </div>
  );
}
