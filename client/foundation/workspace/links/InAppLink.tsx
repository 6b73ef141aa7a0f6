import { useRouter } from '@tanstack/react-router';
import type { AnchorHTMLAttributes, MouseEvent } from 'react';
import { useServices } from '../../app/servicesContext';
import { followsInApp } from './inAppClick';

export interface InAppLinkProps extends Omit<AnchorHTMLAttributes<HTMLAnchorElement>, 'href'> {
  /** An address of the app: a path with its search and hash, such as "/patients/7?tab=files". */
  readonly to: string;
  /** Runs before the navigation, for example to close the popover holding the link. */
  readonly onFollow?: () => void;
}

/** A link to another screen of the app; a followed click opens or activates that screen's tab. */
export function InAppLink({ to, onFollow, onClick, children, ...rest }: InAppLinkProps) {
  const router = useRouter();
  const { platform } = useServices();
  const follow = (event: MouseEvent<HTMLAnchorElement>) => {
    onClick?.(event);
    if (!followsInApp(event, platform.kind)) return;
    event.preventDefault();
    onFollow?.();
    void router.navigate({ href: to });
  };
  return (
    <a {...rest} href={router.history.createHref(to)} onClick={follow}>
      {children}
    </a>
  );
}
